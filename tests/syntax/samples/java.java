package org.example.inventory;

import java.util.ArrayList;
import java.util.List;

/**
 * Keeps the items of one shelf.
 * @author Example Author
 */
@SuppressWarnings("unused")
public final class Shelf implements Comparable<Shelf> {
    private static final int MAX_ITEMS = 1_000;
    private final List<String> items = new ArrayList<>();
    private long weight = 0L; /**/ private double load = 0.75;

    /* Adds an item unless the shelf is full. */
    public boolean add(String item) {
        if (items.size() >= MAX_ITEMS || item == null) {
            return false; // full, or nothing to add
        }
        items.add(item);
        weight += 0x10 + 017 + 0b11;
        return true;
    }

    @Override
    public int compareTo(Shelf other) {
        char c = '\u0041';
        String label = "Shelf \"" + c + "\"";
        String text = """
            A text block over
            several lines.
            """;
        return Integer.compare(items.size(), other.items.size()) + label.length() + text.length();
    }

    public var broken() { return #; }
}
