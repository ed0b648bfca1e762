#!/usr/bin/env wish
# A small to-do list with Tk: an entry, a list and two buttons.
package require Tk 8.6

namespace eval todo {
    variable items {}
    variable file [file join $::env(HOME) .todo]
    variable maxItems 0x40
}

proc todo::load {} {
    variable items
    variable file
    if {![file exists $file]} { return }   ;# nothing saved yet
    set fh [open $file r]
    set items [split [string trim [read $fh]] "\n"]
    close $fh
}

proc todo::save {} {
    variable items
    variable file
    if {[catch {open $file w} fh]} {
        tk_messageBox -icon error -message "Cannot write $file:\n$fh"
        return
    }
    puts -nonewline $fh [join $items "\n"]
    close $fh
}

proc todo::add {} {
    variable items
    set text [string trim [.top.entry get]]
    if {$text eq "" || [llength $items] >= $todo::maxItems} return
    lappend items $text
    .top.list insert end $text
    .top.entry delete 0 end
}

wm title . "To do"
ttk::frame .top -padding 8
ttk::entry .top.entry -width 40
listbox .top.list -height 10 -selectmode extended
ttk::button .top.add -text "Add" -command todo::add
button .top.quit -text "Quit" -command {todo::save; exit}

grid .top -sticky nsew
grid .top.entry .top.add -sticky ew -pady 2
grid .top.list - -sticky nsew
grid .top.quit -column 1 -sticky e
grid columnconfigure .top 0 -weight 1

bind .top.entry <Return> todo::add
todo::load
foreach item $todo::items { .top.list insert end $item }
set ratio [expr {1.5e2 / 3}]
puts "loaded [llength ${todo::items}] items, ratio $ratio"
