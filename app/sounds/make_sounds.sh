#!/usr/bin/env bash
# Makes the alerts' two sound files of this folder: tones written as WAV, the chime then encoded to MP3
# with lame (apt-get install lame). Run by hand; the files are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")"
python3 - <<'PY'
import math, struct, wave
def tone(path, parts, rate=22050):
    frames = bytearray()
    for freq, secs in parts:
        n = int(rate * secs)
        for i in range(n):
            env = min(1.0, i / (rate * 0.01), (n - i) / (rate * 0.01))  # no click at either end
            v = 0.5 * env * math.sin(2 * math.pi * freq * i / rate) if freq else 0.0
            frames += struct.pack('<h', int(v * 32767))
    with wave.open(path, 'wb') as w:
        w.setnchannels(1); w.setsampwidth(2); w.setframerate(rate); w.writeframes(bytes(frames))
tone('PanicValue.wav', [(1320, 0.12), (0, 0.06), (1320, 0.12), (0, 0.06), (1320, 0.12)])
tone('chime.wav', [(880, 0.18), (660, 0.25)])
PY
lame --quiet -b 64 chime.wav alarm-sound-37886.mp3
rm chime.wav
