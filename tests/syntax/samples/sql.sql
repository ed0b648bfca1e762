-- Customers and their orders.
CREATE TABLE customers (
    id          INTEGER PRIMARY KEY,
    name        VARCHAR(100) NOT NULL,
    "Created"   TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    balance     DECIMAL(10, 2) DEFAULT 0.00
);

/* Orders of the last month,
   largest first. */
SELECT c.name, COUNT(o.id) AS orders, SUM(o.total) AS spent
FROM customers c
JOIN orders o ON o.customer_id = c.id
WHERE o.created_at >= DATE '2024-01-01'
  AND c.name LIKE 'A%'
  AND o.note <> 'it''s done'
GROUP BY c.name
HAVING SUM(o.total) > 1.5e3
ORDER BY spent DESC;

INSERT INTO customers (id, name) VALUES (1, 'Ada'), (2, 'Linus');
UPDATE sales.customers SET balance = balance + :amount WHERE id = @id;
/*!40101 SET NAMES utf8 */;
SELECT [order id], `weird name` FROM dbo.orders;

DECLARE
    v_total NUMBER := 0;
BEGIN
    SELECT NVL(SUM(total), 0) INTO v_total FROM orders;
    DBMS_OUTPUT.PUT_LINE('Total: ' || v_total);
EXCEPTION
    WHEN NO_DATA_FOUND THEN
        NULL;
END;
/
PROMPT Done
REM end of script
