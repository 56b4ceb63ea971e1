# icebox_vlog's netlist with its module header in the old style: the port names, then each port's
# direction apart. The netlist declares its ports again as wires and regs, which Verilator takes
# only after such a header.
!done && /^module / {
    header = $0
    sub(/^module [^ (]+ *\(/, "", header)
    sub(/\);[ \t]*$/, "", header)
    n = split(header, ports, /, */)
    names = ""
    for (i = 1; i <= n; i++) {
        split(ports[i], word, " ")
        names = names (i > 1 ? ", " : "") word[2]
        directions = directions "    " word[1] " " word[2] ";\n"
    }
    print "module " $2 " (" names ");"
    printf "%s", directions
    done = 1
    next
}
{ print }
