#!/usr/bin/env bash
# Measures every generated clip with sox: length, peak and loudness, and fails when a clip clips or leaves
# no headroom (peak 0.95 or more) or a music or ambience track is outside 45..120 seconds (Test excepted).
# Usage: tools/sound/check-clips.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="${1:-build}/assets/Audio"
command -v sox >/dev/null || { echo "check-clips: sox is not installed" >&2; exit 2; }
[ -d "$root" ] || { echo "check-clips: no $root; build the assets first" >&2; exit 2; }

failed=0
while IFS= read -r -d '' clip; do
    stats=$(sox "$clip" -n stats 2>&1)
    peak=$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")
    rms=$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")
    seconds=$(soxi -D "$clip")
    verdict=ok
    if awk -v p="$peak" 'BEGIN { exit !(p >= 20 * log(0.95) / log(10)) }'; then verdict="PEAK TOO HIGH"; fi
    case "$clip" in
    */Music/Test.ogg) ;;
    *.ogg)
        if awk -v s="$seconds" 'BEGIN { exit !(s < 45 || s > 120) }'; then verdict="LENGTH OUT OF RANGE"; fi ;;
    esac
    printf '%-44s %8.2f s  peak %6s dB  rms %6s dB  %s\n' "${clip#"$root"/}" "$seconds" "$peak" "$rms" "$verdict"
    [ "$verdict" = ok ] || failed=1
done < <(find "$root" \( -name '*.wav' -o -name '*.ogg' \) -print0 | sort -z)
exit "$failed"
