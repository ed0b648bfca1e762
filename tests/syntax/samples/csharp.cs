// Orders and their totals.
#region Usings
using System;
using System.Collections.Generic;
#endregion

namespace Shop.Billing
{
    /// <summary>An order line.</summary>
    public record Line(string Product, int Quantity, decimal Price);

    public sealed class Order
    {
        private readonly List<Line> _lines = new();
        public const decimal VatRate = 0.2m;

        public void Add(string product, int quantity = 1, decimal price = 9.99m)
        {
            if (quantity <= 0) throw new ArgumentOutOfRangeException(nameof(quantity));
            _lines.Add(new Line(product, quantity, price));
        }

        /* Sum of all lines,
           tax included. */
        public decimal Total()
        {
            decimal sum = 0;
            foreach (var line in _lines)
                sum += line.Quantity * line.Price;
            var path = @"C:\orders\""current"".txt";
            var note = $"Total for {_lines.Count} lines\n";
            var report = @"line one
line two";
            var json = """
                {"total": 1}
                """;
            char sep = ';';
            long mask = 0xFF_FF;
            return sum * (1 + VatRate) + path.Length + note.Length + report.Length + json.Length + sep + mask;
        }
    }
}
