#!/usr/bin/env bash
# wine.sh starts a program again only when Wine failed to lay it out, and never more than three
# times; any other failure is the program's and is returned at once. A stand-in for Wine on the
# search path plays each case: it fails the layout a given number of times, then ends with a given
# status.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/wine" <<'STANDIN'
#!/usr/bin/env bash
starts=$(($(cat "$STANDIN_STARTS" 2>/dev/null || echo 0) + 1))
echo "$starts" >"$STANDIN_STARTS"
if [ "$starts" -le "$STANDIN_LAYOUT_FAILURES" ]; then
  echo "0024:err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018"
  exit 1
fi
echo "program ran: $*"
exit "$STANDIN_STATUS"
STANDIN
chmod +x "$work/wine"

failed=0
#    layout failures  program's status  expected status  expected starts
while read -r failures program expected starts; do
  export STANDIN_STARTS=$work/starts STANDIN_LAYOUT_FAILURES=$failures STANDIN_STATUS=$program
  rm -f "$work/starts" "$work/output"
  status=0
  PATH="$work:$PATH" "$here/wine.sh" "$work/output" prog.exe one two || status=$?
  made=$(cat "$work/starts")
  if [ "$status" -ne "$expected" ] || [ "$made" -ne "$starts" ]; then
    echo "FAIL: $failures layout failures, program status $program: status $status after $made starts," \
         "expected $expected after $starts"
    cat "$work/output"
    failed=1
  elif [ "$expected" -eq 0 ] && ! grep -qx 'program ran: prog.exe one two' "$work/output"; then
    echo "FAIL: the program's arguments or output were lost:"
    cat "$work/output"
    failed=1
  fi
done <<'CASES'
0 0 0 1
0 3 3 1
1 0 0 2
2 5 5 3
3 0 1 3
CASES
[ "$failed" -eq 0 ] && echo "wine.sh starts again only after a failed layout, at most three times"
exit "$failed"
