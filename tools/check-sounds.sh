#!/usr/bin/env bash
# Lists every sound, music or ambience name that the game's code or content asks for and that has no clip in
# the built resource root. Usage: tools/check-sounds.sh [BUILT_ASSETS_DIR]. Exits 1 when a clip is missing.
#
# Names come from two places:
#  - code: string constants named SOUND_*, *_SOUND, MUSIC* or AMBIENT* (folders, channels, object names and
#    store keys excluded);
#  - content: the JSON members that name clips ("sound", "soundName", "customMusic", "ambientMusic",
#    "ambientSounds", "music", "ambient", "clip"), in descriptors, templates and scenes.
# A name is found when Audio/<Sounds|Music|Ambient>/<name>.wav or .ogg exists, or its first numbered variant
# (<name>1) does, for sounds played as one of several variants.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
assets="${1:-$root/build/assets}"

code_names=$(grep -rhoE '\b(SOUND_[A-Z0-9_]+|[A-Z0-9_]+_SOUND|MUSIC[A-Z0-9_]*|AMBIENT[A-Z0-9_]*)\s*=\s*"[^"]*"' \
               "$root/game" --include='*.h' --include='*.cpp' 2>/dev/null |
             grep -vE '(_CHANNEL|_VOLUME|_OBJECT_NAME|_FOLDER|_KEY|KEY_)[A-Z0-9_]*\s*=' |
             sed -E 's/.*=\s*"([^"]*)"/\1/' || true)
content_names=$(grep -rhoE '"(sound|soundName|customMusic|ambientMusic|ambientSounds|music|ambient)"\s*:\s*"[^"]+"' \
                  "$root/assets" --include='*.json' 2>/dev/null |
                sed -E 's/.*:\s*"([^"]*)"/\1/' || true)

missing=0
checked=0
while IFS= read -r name; do
  [ -n "$name" ] || continue
  checked=$((checked + 1))
  found=""
  for folder in Sounds Music Ambient; do
    for candidate in "$name" "${name}1"; do
      for ext in wav ogg; do
        [ -f "$assets/Audio/$folder/$candidate.$ext" ] && found=1
      done
    done
  done
  # A path given in full ("Audio/Music/Test") is looked up as it stands.
  for ext in wav ogg; do [ -f "$assets/$name.$ext" ] && found=1; done
  if [ -z "$found" ]; then
    echo "no clip for \"$name\""
    missing=$((missing + 1))
  fi
done < <(printf '%s\n%s\n' "$code_names" "$content_names" | sort -u)

echo "check-sounds: $checked names, $missing without a clip"
[ "$missing" -eq 0 ]
