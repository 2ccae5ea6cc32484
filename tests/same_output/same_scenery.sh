#!/usr/bin/env bash
# Writes the scenery of one generated X-Plane installation with two builds of Quillmere and
# compares every file they wrote, byte for byte.
#
#   same_scenery.sh SOURCE_DIR VERSION SETTINGS REFERENCE_BUILD REFERENCE_PROGRAM OTHER_BUILD OTHER_PROGRAM
#
# SETTINGS is a ','-separated list of "Key = Value" lines that replace the sample input's lines
# with the same key. Each program runs its batch with its own build's DSFTool stand-in and wine
# shim, on the offscreen platform, in an installation at the same path (copied afresh from one
# generated installation for each program), so that any path a file may name is the same too.
set -euo pipefail

source_dir=$1 version=$2 settings=$3
reference_build=$4 reference_program=$5 other_build=$6 other_program=$7

work=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-same-scenery-XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
xplane="$work/X-Plane $version"
mkdir -m 700 "$work/runtime"
name=SameScenery

"$reference_build/tools/make-sample-xplane" --output "$work/pristine" --version "$version" \
  --seed 7 --triangles 3000 >/dev/null

# The sample input with this case's settings and the run's paths.
input="$work/input.txt"
cp "$source_dir/sample/quillmere-sample.txt" "$input"
sed -i "s|^Scenery = .*|Scenery = $name|; s|^Version = .*|Version = $version|; s|^Xplane = .*|Xplane = $xplane|; s|^7zip = .*|7zip = $(command -v 7za)|" "$input"
IFS=',' read -ra lines <<<"$settings"
for line in "${lines[@]}"; do
  key=${line%% = *}
  grep -q "^$key = " "$input" || { echo "The sample input has no key $key" >&2; exit 1; }
  sed -i "s|^$key = .*|$line|" "$input"
done
printf '%s\n' "$input" >"$work/batch.txt"

# run BUILD PROGRAM OUTPUT: the program's batch over a fresh copy of the installation; the
# scenery it wrote goes to OUTPUT.
run() {
  local build=$1 program=$2 output=$3
  rm -rf "$xplane"
  cp -a "$work/pristine" "$xplane"
  sed -i "s|^DSFTool = .*|DSFTool = $build/tools/dsftool|" "$input"
  if ! PATH="$build/tools:$PATH" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
       QUILLMERE_SCREENSHOT="$work/shot.png" \
       timeout 900 "$build/$program" -b "$work/batch.txt" 2>"$work/stderr"; then
    cat "$work/stderr" >&2
    echo "$program failed" >&2
    exit 1
  fi
  if grep -q '^quillmere: ' "$work/stderr"; then
    cat "$work/stderr" >&2
    echo "$program reported an error" >&2
    exit 1
  fi
  [ -d "$xplane/Custom Scenery/$name" ] || { echo "$program wrote no scenery" >&2; exit 1; }
  mv "$xplane/Custom Scenery/$name" "$output"
}

run "$reference_build" "$reference_program" "$work/reference"
run "$other_build" "$other_program" "$work/other"

(cd "$work/reference" && find . -type f | sort) >"$work/reference.files"
(cd "$work/other" && find . -type f | sort) >"$work/other.files"
if ! diff "$work/reference.files" "$work/other.files"; then
  echo "$reference_program and $other_program wrote different files" >&2
  exit 1
fi
grep -q '\.dsf$' "$work/reference.files" || { echo "No DSF was written" >&2; exit 1; }

status=0
while IFS= read -r file; do
  if ! cmp "$work/reference/$file" "$work/other/$file"; then
    diff "$work/reference/$file" "$work/other/$file" | head -20 >&2 || true
    status=1
  fi
done <"$work/reference.files"
[ "$status" -eq 0 ] && echo "$(wc -l <"$work/reference.files") files, every byte the same"
exit "$status"
