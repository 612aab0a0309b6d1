#!/bin/sh
# Stands in for a converter that fails: it says why and leaves no GIF.
echo "fake converter: cannot read the input"
exit 1
