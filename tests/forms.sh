#!/bin/bash
# The entry lists name every form of every function: the headers declare no other and the library
# exports no other. That each listed form is declared with its signature, the build checks.
set -euo pipefail
lists=$1 include=$2 library=$3
status=0

# The names that a line such as `VORN_DISPATCHED(exp, double(double), ex, e7, l9, z0, bwr)` gives.
listed=$(sed -nE 's/^VORN_([A-Z_]+)\((\w+), .*\), ([a-z0-9, ]+)\)$/\1 \2 \3/p' "$lists"/*.def |
  while read -r kind name forms; do
    case $kind in DISPATCHED | FORWARDED) echo "__libm_$name" ;; esac
    case $kind in DISPATCHED*) echo "__libm_${name}_chosen_core_func" ;; esac
    for form in ${forms//,/}; do
      if [ "$form" = bwr ]; then echo "__bwr_$name"; else echo "__libm_${name}_$form"; fi
    done
  done | sort)
[ -n "$listed" ] || { echo "no entry lists in $lists"; exit 1; }

# The registry gives its rows the variants of every list.
registry=$(dirname "$0")/support/registry.cpp
for list in "$lists"/*.def; do
  grep -qF "#include \"frame/entries/${list##*/}\"" "$registry" ||
    { echo "$registry does not include ${list##*/}"; status=1; }
done

# Names that only a form has; a twin looks like any other internal name. __bwr_y0l and __bwr_y1l
# are no forms of y0l and y1l, but the reproducible forms of the kernels __y0l and __y1l.
forms_among() {
  grep -E '^__bwr_|^__libm_.*_(ex|e7|y8|e9|l9|z0|chosen_core_func)$' | grep -vxE '__bwr_y[01]l' ||
    true
}
declared=$(cat "$include"/vorn/*.h | tr '\n' ' ' | tr ';' '\n' | sed -n 's/.*VORN_FORMS(.*)) //p' |
  tr ',' '\n' | tr -d ' *' | sort)
exported=$(nm -D --defined-only "$library" | awk '{print $3}' | sort)

differ() {
  [ -z "$2" ] && return
  printf '%s:\n%s\n' "$1" "$2"
  status=1
}
unlisted() { comm -13 <(echo "$listed") <(forms_among <<<"$1"); }
differ 'declared, but in no entry list' "$(unlisted "$declared")"
differ 'exported, but in no entry list' "$(unlisted "$exported")"
differ 'listed, but not exported' "$(comm -23 <(echo "$listed") <(echo "$exported"))"
exit $status
