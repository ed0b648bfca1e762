#!/usr/bin/perl
# Counts words in files and prints the most frequent ones.
use strict;
use warnings;
use constant LIMIT => 10;
use Getopt::Long qw(GetOptions);

my %count;
my @files = @ARGV ? @ARGV : ('-');
my ($min, $verbose) = (2, 0);
my $ratio = 1.5e-3;
my $mask  = 0xFF_FF;
GetOptions('min=i' => \$min, 'verbose!' => \$verbose) or die "bad options: $!\n";

for my $file (@files) {
    open(my $fh, '<', $file) or die "Cannot open '$file': $!";
    while (my $line = <$fh>) {
        chomp $line;
        next if $line =~ /^\s*(#|$)/;      # skip comments and blank lines
        $line =~ s/[[:punct:]]+/ /g;
        $line =~ tr/A-Z/a-z/;
        for my $word (split /\s+/, $line) {
            next unless length($word) >= $min;
            $count{$word}++;
        }
    }
    close $fh;
}

my @top = (sort { $count{$b} <=> $count{$a} or $a cmp $b } keys %count)[0 .. LIMIT - 1];
my $total = 0;
$total += $count{$_} for grep { defined } @top;
printf "%-20s %5d %5.1f%%\n", $_, $count{$_}, 100 * $count{$_} / ($total || 1) for grep { defined } @top;

my $report = <<"END";
Files: @files
Distinct words: ${\ scalar keys %count}
END
print $report if $verbose;

my $pattern = qr{
    \b (\w+) \b     # a whole word
}x;
my %seen = map { $_ => 1 } qw(alpha beta gamma);
(my $clean = $report) =~ s{\s+$}{}s;
print "last index: $#top, size: ", scalar(@top), "\n" if $#top > 0 and not $verbose;

sub usage {
    my ($name) = @_;
    return sprintf(q{usage: %s [--min N] [--verbose] files...}, $name);
}

__END__

=head1 NAME

wordcount - counts words

=cut
