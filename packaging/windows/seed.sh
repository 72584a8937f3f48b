# Restores a finished cache folder of qt.sh or build.sh from a folder of prebuilt archives (the seed),
# instead of building it. Sourced by both.
#
# The seed is $VELMORA_CACHE_SEED, or else the shared folder of caches beside the project
# (../shared/ci-cache). Each archive is one cache folder packed from the cache with its .complete
# mark, named after the folder: tar -C ~/.cache/velmora -cJf NAME.tar.xz NAME
#
# Qt's toolchain file, its .prl files and a few others name the folder the archive was built in
# as an absolute path; where the cache here is elsewhere, those text files are rewritten. Binaries
# are never touched.

seed_folder() {
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  echo "${VELMORA_CACHE_SEED:-$root/../shared/ci-cache}"
}

# restore_seed NAME CACHE: unpacks NAME.tar.xz from the seed into CACHE/NAME. Fails when the seed
# has no such archive (another key: a changed option or another version) or it is not whole.
restore_seed() {
  local name=$1 cache=$2 archive
  archive=$(seed_folder)/$name.tar.xz
  [ -f "$archive" ] || return 1
  mkdir -p "$cache"
  local unpack
  unpack=$(mktemp -d "$cache/.restore-$name-XXXXXX")
  if ! tar -C "$unpack" -xJf "$archive" || [ ! -f "$unpack/$name/.complete" ]; then
    echo "seed: $archive is not a whole cache folder; building instead" >&2
    rm -rf "$unpack"
    return 1
  fi
  # The folder the archive was built in, as its text files name it (with or without the leading
  # slash: target_qt.conf names it relative to the root).
  local texts=() old
  mapfile -d '' texts < <(find "$unpack/$name" -type f \( -name '*.cmake' -o -name '*.prl' -o -name '*.pc' \
                               -o -name '*.pri' -o -path '*/bin/target_qt.conf' \) -print0)
  if ((${#texts[@]})); then
    old=$(grep -h -o -E "/[A-Za-z0-9._+/-]*/$name([/\"' ;]|$)" "${texts[@]}" 2>/dev/null | head -n 1 || true)
    old=${old%%/$name*}
  fi
  if [ -n "${old:-}" ] && [ "$old" != "$cache" ]; then
    local from to
    from=$(printf '%s' "${old#/}" | sed 's/[][\.*^$#]/\\&/g')
    to=$(printf '%s' "${cache#/}" | sed 's/[\&#]/\\&/g')
    sed -i "s#\(/\{0,1\}\)$from/$name#\1$to/$name#g" "${texts[@]}"
    echo "seed: rewrote $old to $cache in ${#texts[@]} text files of $name" >&2
  fi
  rm -rf "${cache:?}/$name"
  mv "$unpack/$name" "$cache/$name"
  rmdir "$unpack"
  echo "seed: restored $name from $archive" >&2
}
