#!/bin/sh
# Stands in for the converter: says a line, then copies the file that
# ORLANVEX_FAKE_GIF names to its last argument, the temporary GIF.
for last; do :; done
echo "fake converter: $ORLANVEX_FAKE_GIF"
exec cp "$ORLANVEX_FAKE_GIF" "$last"
