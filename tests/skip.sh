#!/bin/sh
# Stands in for a test whose tool was missing when the build was configured: reports it skipped,
# or failed where every test must run.   skip.sh TOOL PACKAGE
# shellcheck source=tests/common.sh
. "$(dirname "$0")/common.sh"
missing "$1" "$2"
