#!/usr/bin/env bash
# Screenshots of each template under Xvfb: tools/demo/shoot.sh <quorvane-demo> <folder>
set -euo pipefail
demo=$1
out=$2
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
need_command import imagemagick
start_xvfb -screen 0 1024x768x24
mkdir -p "$out"
for shot in 501 501-minimised 5039 512 112 101; do
  number=${shot%%-*}
  extra=()
  [ "$shot" = 501-minimised ] && extra=(--minimised)
  "$demo" "$number" "${extra[@]}" &
  sleep 2
  import -window root "$out/$shot.png"
  kill $!
  wait $! || true
done
