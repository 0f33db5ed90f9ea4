#!/usr/bin/env bash
# Fails when a Windows executable imports a DLL that is not part of Windows.
set -u
allowed='^(kernel32|user32|gdi32|shell32|comctl32|comdlg32|advapi32|ole32|oleaut32|gdiplus|windowscodecs|msvcrt|shlwapi|uxtheme|version|msimg32|psapi)\.dll$'
status=0
for exe in "$@"; do
  dlls=$(i686-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
  if [ -z "$dlls" ]; then
    echo "$exe: no import table found" >&2
    status=1
    continue
  fi
  for dll in $dlls; do
    if ! [[ $dll =~ $allowed ]]; then
      echo "$exe imports $dll, which does not come with Windows" >&2
      status=1
    fi
  done
  echo "$exe: $(echo $dlls)"
done
exit $status
