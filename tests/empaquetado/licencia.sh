#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence is stated where it must be: LICENSE holds the GPL's version 3, and every
# C++, CMake, shell and Python source names GPL-3.0-or-later in its first two lines.
source "$(dirname "$0")/comun.sh"
fuente=$1

grep -q 'GNU GENERAL PUBLIC LICENSE' "$fuente/LICENSE" && grep -q 'Version 3, 29 June 2007' \
  "$fuente/LICENSE" || falla "LICENSE no es la GPL versión 3"
sin=()
while IFS= read -r -d '' f; do
  head -2 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || sin+=("${f#"$fuente"/}")
done < <(find "$fuente" \( -name 'build*' -o -name '.git' \) -prune -o -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.cpp.in' -o -name '*.h.in' -o -name 'CMakeLists.txt' -o \
     -name '*.cmake' -o -name '*.sh' -o -name '*.py' -o -path "$fuente/.ci/run" \) -print0)
[ ${#sin[@]} -eq 0 ] || falla "sin SPDX-License-Identifier: ${sin[*]}"
echo "licencia declarada en todas las fuentes"
