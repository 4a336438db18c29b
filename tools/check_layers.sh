#!/usr/bin/env bash
# Fails on an include that points upward or sideways between the source folders, or that reaches
# into another folder's detail/. Layers, bottom up:
#   platform <- settings <- engine <- controls <- form;  platform <- api <- engine;  api <- host.
# bench and fuzz reach every layer (and the host): they are never part of the module.
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

allowed() { # folder -> the folders it may include from
    case "$1" in
    platform) echo "platform" ;;
    settings) echo "settings platform" ;;
    api) echo "api platform" ;;
    engine) echo "engine settings api platform" ;;
    controls) echo "controls engine settings api platform" ;;
    form) echo "form controls engine settings api platform" ;;
    host) echo "host api platform" ;;
    tools | material) echo "tools material controls engine settings api platform" ;;
    bench) echo "bench tests form controls engine settings api platform" ;;
    fuzz) echo "fuzz tests host form controls engine settings api platform" ;; # Seeds reuse the tests' builders.
    support) echo "platform" ;; # tests/support: the fixtures every test folder shares.
    *) echo "" ;;
    esac
}

status=0
for folder in platform settings api engine controls form host tools material bench fuzz tests; do
    [ -d "$folder" ] || continue
    while IFS= read -r line; do
        file=${line%%:*}
        rest=${line#*:}
        rest=${rest#*:}
        target=$(printf '%s' "$rest" | sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p')
        [ -n "$target" ] || continue
        to=${target%%/*}
        [ "$to" != "$target" ] || continue
        from=$folder
        if [ "$folder" = tests ]; then
            # A test folder may use what its own source folder may use.
            from=$(printf '%s' "$file" | cut -d/ -f2)
        fi
        if [ "$folder" != tests ] && [ "$to" != "$from" ] && printf '%s' "$target" | grep -q '/detail/'; then
            echo "$file: includes another folder's detail header $target"
            status=1
            continue
        fi
        ok=0
        for a in $(allowed "$from"); do
            [ "$a" = "$to" ] && ok=1
        done
        if [ "$folder" = tests ] && [ "$to" = tests ]; then ok=1; fi
        if [ $ok -eq 0 ]; then
            echo "$file: $from may not include $target"
            status=1
        fi
    done < <(grep -rn --include='*.h' --include='*.cpp' '#[[:space:]]*include[[:space:]]*"' "$folder" 2>/dev/null)
done
[ $status -eq 0 ] && echo "layers ok"
exit $status
