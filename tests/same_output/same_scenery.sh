#!/usr/bin/env bash
# Writes the scenery of one generated X-Plane installation with two builds of Quillmere and
# compares every file they wrote, byte for byte.
#
#   same_scenery.sh SOURCE_DIR VERSION OPTIONS SETTINGS REFERENCE_BUILD REFERENCE_PROGRAM \
#                   OTHER_BUILD OTHER_PROGRAM
#
# OPTIONS are the programs' command-line options before "-b BATCHFILE" ("" for none); SETTINGS
# is a ','-separated list of "Key = Value" lines that replace the sample input's lines with the
# same key. Each program runs its batch with the reference build's DSFTool stand-in and wine
# shim (so both read the same texts), on the offscreen platform. Both run at the same paths, so
# that any path a file names is the same too: the installation is copied afresh from one
# generated installation for each program, and the program is copied into a folder of its own,
# which it makes its working directory (debug dumps go there; no paths file of a build folder is
# read).
set -euo pipefail

source_dir=$1 version=$2 options=$3 settings=$4
reference_build=$5 reference_program=$6 other_build=$7 other_program=$8

work=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-same-scenery-XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
xplane="$work/X-Plane $version"
program_folder="$work/program"
name=SameScenery
mkdir -m 700 "$work/runtime"

"$reference_build/tools/make-sample-xplane" --output "$work/pristine" --version "$version" \
  --seed 7 --triangles 20000 >/dev/null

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
read -ra option_words <<<"$options"

# run BUILD PROGRAM OUTPUT: the program's batch over a fresh copy of the installation; the
# scenery it wrote goes to OUTPUT/scenery, the other files it wrote in its folder to
# OUTPUT/program-folder.
run() {
  local build=$1 program=$2 output=$3
  rm -rf "$xplane" "$program_folder"
  cp -a "$work/pristine" "$xplane"
  mkdir "$program_folder"
  cp "$build/$program" "$program_folder/"
  # Both programs read the same stand-in's texts: the reference build's, which runs natively.
  sed -i "s|^DSFTool = .*|DSFTool = $reference_build/tools/dsftool|" "$input"
  if ! PATH="$reference_build/tools:$PATH" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
       QUILLMERE_SCREENSHOT="$work/shot.png" \
       timeout 900 "$program_folder/$program" "${option_words[@]}" -b "$work/batch.txt" 2>"$work/stderr"; then
    cat "$work/stderr" >&2
    echo "$program failed" >&2
    exit 1
  fi
  if grep -q '^quillmere: ' "$work/stderr"; then
    cat "$work/stderr" >&2
    echo "$program reported an error" >&2
    exit 1
  fi
  mkdir "$output"
  # The AC3D export writes its models into the program's folder and no scenery folder.
  [ ! -d "$xplane/Custom Scenery/$name" ] || mv "$xplane/Custom Scenery/$name" "$output/scenery"
  rm "$program_folder/$program"
  mv "$program_folder" "$output/program-folder"
  [ -n "$(find "$output" -type f -print -quit)" ] || { echo "$program wrote nothing" >&2; exit 1; }
}

# unpack_archives FOLDER: replaces every 7z archive under FOLDER by a folder ARCHIVE.unpacked
# of what it holds. 7-Zip stores the time it packed each file, so two runs never give the same
# archive bytes; what the archives hold is compared instead, file by file.
unpack_archives() {
  local file
  while IFS= read -r -d '' file; do
    if [ "$(head -c 6 "$file" | od -An -tx1 | tr -d ' \n')" = 377abcaf271c ]; then
      7za x -y -o"$file.unpacked" "$file" >/dev/null
      rm "$file"
    fi
  done < <(find "$1" -type f -print0)
}

run "$reference_build" "$reference_program" "$work/reference"
run "$other_build" "$other_program" "$work/other"
unpack_archives "$work/reference"
unpack_archives "$work/other"

(cd "$work/reference" && find . -type f | sort) >"$work/reference.files"
(cd "$work/other" && find . -type f | sort) >"$work/other.files"
if ! diff "$work/reference.files" "$work/other.files"; then
  echo "$reference_program and $other_program wrote different files" >&2
  exit 1
fi

status=0
while IFS= read -r file; do
  if ! cmp "$work/reference/$file" "$work/other/$file"; then
    diff "$work/reference/$file" "$work/other/$file" | head -20 >&2 || true
    status=1
  fi
done <"$work/reference.files"
if [ "$status" -ne 0 ]; then
  echo "$reference_program and $other_program wrote different bytes" >&2
  exit 1
fi
echo "$(wc -l <"$work/reference.files") files, every byte the same"
