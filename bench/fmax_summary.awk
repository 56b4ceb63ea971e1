# The range and the median over the seeds of each run of bench/data/fmax.txt, one line a run:
#   run design part pins luts ffs rams dsps min max median (MHz, one decimal) seeds...
!/^#/ && NF >= 10 {
    n = 0
    for (i = 10; i <= NF; i++) v[++n] = $i + 0
    for (i = 1; i <= n; i++)
        for (j = i + 1; j <= n; j++)
            if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    m = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    printf "%s %s %s %s %s %s %s %s %.1f %.1f %.1f", $1, $2, $3, $4, $6, $7, $8, $9, v[1], v[n], m
    for (i = 10; i <= NF; i++) printf " %.1f", $i
    print ""
}
