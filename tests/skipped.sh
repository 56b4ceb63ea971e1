#!/bin/sh
# The last lines of `make test`: what was skipped, and why.   skipped.sh LOG
if [ -s "$1" ]; then
    echo "Skipped, for want of a tool (install the packages named, or run make test as root):"
    sort -u "$1" | sed 's/^/  /'
else
    echo "Nothing was skipped."
fi
