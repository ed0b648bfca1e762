# A control character outside a string is a mistake: a form feed ends the next line.
my $total = 1;
print "done\n";
