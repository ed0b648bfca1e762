# Python has no use for "$", "?" or "`" outside strings and comments.
price = $5
answer = ready ? yes : no
