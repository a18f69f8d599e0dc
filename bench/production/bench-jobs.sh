# Shared by the production benchmarks (sourced): the ffmpeg command line at framewright's
# settings for a QuickTime movie, a run measured by /usr/bin/time, and the check that an
# output lasts what it should (the job ran to its end). Needs $work, and pin (an array,
# possibly empty) for taskset.

# H.264 with x264 preset medium at CRF 13, key frames every 250, mono AAC at 160 kb/s.
x264=(-c:v libx264 -preset medium -crf 13 -g 250 -pix_fmt yuv420p -colorspace bt709 -color_primaries bt709
      -color_trc bt709 -c:a aac -ac 1 -b:a 160k)

# Installs the ffmpeg package when missing; stops when /usr/bin/time is missing.
need_tools() {
  if ! command -v ffmpeg >/dev/null; then
    local sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get install -y --no-install-recommends ffmpeg >/dev/null
  fi
  command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (package time)"; exit 1; }
}

# A 1080p30 test picture of SECONDS with a sine tone of HZ, into FILE.
make_clip() { # FILE SECONDS HZ
  ffmpeg -loglevel error -y -f lavfi -i "testsrc2=size=1920x1080:rate=30:duration=$2" \
    -f lavfi -i "sine=frequency=$3:sample_rate=44100:duration=$2" \
    -c:v libx264 -preset veryfast -crf 18 -pix_fmt yuv420p -c:a aac -ac 2 "$1"
}

# Runs a command; prints "seconds peak_kB".
measure() {
  /usr/bin/time -f "%e %M" -o "$work/time" "${pin[@]}" "$@" >/dev/null 2>"$work/log" || { cat "$work/log"; exit 1; }
  cat "$work/time"
}

# Checks that an output has the expected length (the job ran to its end).
check() { # OUTPUT SECONDS
  local s
  s=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$1")
  awk -v s="$s" -v e="$2" 'BEGIN{exit !(s > e - 0.2 && s < e + 0.2)}' || { echo "$1 lasts $s s, not $2"; exit 1; }
}
