#!/usr/bin/awk -f
# Summarises a web server log: requests per status code and the biggest responses.

BEGIN {
    FS = " "
    OFS = "\t"
    threshold = 1.5e6          # bytes
    mask = 0x1F
    printf "%-8s %s\n", "status", "count"
}

# skip comment lines and empty ones
/^#/ || NF == 0 { next }

$9 ~ /^[45][0-9][0-9]$/ {
    errors[$9]++
}

{
    status[$9]++
    bytes = $10 + 0
    if (bytes > threshold && $7 !~ /\.(png|jpe?g)$/) {
        big[NR] = $7 " (" bytes " bytes)"
    }
    total += bytes / 1024
    split($4, when, /[\/:]/)
    days[when[1]] = 1
}

function percent(part, whole) {
    return whole ? 100 * part / whole : 0
}

END {
    for (code in status)
        printf "%-8s %d (%.1f%%)\n", code, status[code], percent(status[code], NR)
    n = asorti(big, order)
    for (i = 1; i <= n; i++)
        print "big:", big[order[i]]
    print "errors:", length(errors), "kinds;", "total KB:", int(total)
    print "log file:", FILENAME, "lines:", NR, "fields in last:", $NF
    if (ENVIRON["DEBUG"] != "")
        print toupper("debug on") > "/dev/stderr"
    close("/dev/stderr")
    exit (length(errors) > 0)
}
