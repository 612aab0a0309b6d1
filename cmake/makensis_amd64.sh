#!/bin/sh
# makensis for CPack's NSIS generator, making a 64-bit Unicode installer:
# CPack's template names no target, and makensis's default, x86-unicode,
# gives a 32-bit installer. -X runs the command before the script is read.
# CPack also asks for the version alone, which takes no target.
for argument; do
  case $argument in
    *.nsi) exec makensis "-XTarget amd64-unicode" "$@" ;;
  esac
done
exec makensis "$@"
