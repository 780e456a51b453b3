#!/usr/bin/env python3
"""Synthesises Gobbler's sound effects and music loops into assets/sounds/.

Every sound is built from a few sine, triangle or soft square voices with pitch sweeps, short
attack/decay envelopes and a pinch of filtered noise, written as 16-bit mono WAV at 22.05 kHz. The
triangle and square voices are summed from their harmonics below the Nyquist frequency, so high
notes and sweeps do not fold back as whistles. Each effect is brought to the same loudness (the
RMS of its loudest 50 ms) with its peak kept at -1 dBFS or below, and starts and ends on silence.
The music loops (one per ambiance family) are also rendered to WAV and, when `oggenc` is installed,
encoded to Ogg Vorbis (the WAV is then dropped) so the repository stays small.

    python3 tools/make_sounds.py          # writes the set
    python3 tools/make_sounds.py --check  # writes nothing: prints each sound's length, peak and
                                          # loudness and fails on a peak above -1 dBFS, a click at
                                          # either end or a loudness off the mark
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import wave

RATE = 22050
NYQUIST = RATE / 2
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")
PEAK_LIMIT_DB = -1.0
EFFECT_LOUDNESS_DB = -10.0  # every effect, so none jumps out of the mix and none gets lost
MUSIC_LOUDNESS_DB = -19.0   # the music sits under the effects
LOUDNESS_TOLERANCE_DB = 1.0
EDGE_LIMIT = 0.002          # the first and last samples: anything louder clicks

rng = random.Random(7)  # the same bytes on every run, so regenerating does not churn the repository


def db(x):
    return 20 * math.log10(max(x, 1e-9))


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(dest, src, start=0.0, gain=1.0):
    offset = int(start * RATE)
    needed = offset + len(src)
    if needed > len(dest):
        dest.extend([0.0] * (needed - len(dest)))
    for i, value in enumerate(src):
        dest[offset + i] += value * gain
    return dest


def envelope(n, attack, decay_power=1.0, release=0.0):
    """A raised-cosine attack (no corner to click on), then a curved fall to zero at the end;
    `release` keeps a flat part first."""
    out = []
    a = max(1, int(attack * RATE))
    hold = int(release * RATE)
    for i in range(n):
        if i < a:
            out.append(0.5 - 0.5 * math.cos(math.pi * i / a))
        elif i < a + hold:
            out.append(1.0)
        else:
            rest = n - a - hold
            x = (i - a - hold) / max(1, rest)
            out.append((1.0 - x) ** decay_power)
    return out


# Harmonics of the voice shapes: (number, amplitude), summed only while below the Nyquist frequency.
TRIANGLE = [(k, (-1) ** ((k - 1) // 2) * 8 / (math.pi * k) ** 2) for k in range(1, 16, 2)]
SOFT_SQUARE = [(k, 4 / (math.pi * k) * 0.8 ** (k // 2)) for k in range(1, 16, 2)]  # rounder than a true square


def voice(phase, freq, shape):
    if shape == "sine":
        return math.sin(phase)
    harmonics = TRIANGLE if shape == "triangle" else SOFT_SQUARE
    return sum(a * math.sin(k * phase) for k, a in harmonics if k * freq < NYQUIST * 0.9)


def tone(seconds, f0, f1=None, shape="sine", attack=0.005, decay_power=2.0, vibrato=0.0, release=0.0):
    """One voice sweeping exponentially from f0 to f1."""
    f1 = f1 or f0
    n = int(seconds * RATE)
    env = envelope(n, attack, decay_power, release)
    out, phase = [], 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        freq = f0 * (f1 / f0) ** t
        if vibrato:
            freq *= 1.0 + 0.01 * math.sin(2 * math.pi * vibrato * i / RATE)
        phase += 2 * math.pi * freq / RATE
        out.append(voice(phase, freq, shape) * env[i])
    return out


def noise(seconds, attack=0.002, decay_power=3.0, smooth=0.5):
    """Noise through a one-pole low-pass: `smooth` near 1 is dull, near 0 is hissy."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay_power)
    out, last = [], 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * env[i])
    return out


def chord(seconds, freqs, **kw):
    out = []
    for f in freqs:
        mix_into(out, tone(seconds, f, **kw), gain=1.0 / len(freqs))
    return out


def arpeggio(notes, step, length, **kw):
    out = []
    for i, f in enumerate(notes):
        mix_into(out, tone(length, f, **kw), start=i * step)
    return out


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def loudness(samples):
    """The RMS of the loudest 50 ms: what the ear takes from a short effect."""
    win = min(len(samples), int(0.05 * RATE))
    acc = sum(s * s for s in samples[:win])
    best = acc
    for i in range(win, len(samples)):
        acc += samples[i] * samples[i] - samples[i - win] * samples[i - win]
        best = max(best, acc)
    return math.sqrt(max(best, 0.0) / max(1, win))


def finished(samples, target_db, loop=False):
    """Without offset, at the target loudness unless the peak limit says quieter, and (unless it
    loops) faded over its first and last milliseconds so it starts and stops on silence."""
    mean = sum(samples) / len(samples)
    out = [s - mean for s in samples]
    if not loop:
        fade_in, fade_out = int(0.001 * RATE), int(0.004 * RATE)
        for i in range(fade_in):
            out[i] *= i / fade_in
        for i in range(fade_out):
            out[-1 - i] *= i / fade_out
    peak = max(abs(s) for s in out)
    gain = min(10 ** (target_db / 20) / max(1e-9, loudness(out)), 10 ** (PEAK_LIMIT_DB / 20) / max(1e-9, peak))
    return [s * gain for s in out]


def pcm(samples):
    return b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767))) for s in samples)


def write_wav(name, samples):
    path = os.path.join(OUT_DIR, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm(samples))
    return path


def problems(samples, target_db, loop):
    found = []
    if db(max(abs(s) for s in samples)) > PEAK_LIMIT_DB + 0.01:
        found.append("peak above %.0f dBFS" % PEAK_LIMIT_DB)
    if not loop and max(abs(samples[0]), abs(samples[-1])) > EDGE_LIMIT:
        found.append("click at an end")
    # Sounds held back by their peak may be quieter than the mark, never louder.
    if db(loudness(samples)) > target_db + LOUDNESS_TOLERANCE_DB or db(loudness(samples)) < target_db - 3:
        found.append("loudness off the mark")
    return found


def effects():
    c5, e5, g5, c6, e6, g6 = (note(n) for n in (3, 7, 10, 15, 19, 22))
    return {
        # Eating: a round bubble that rises fast.
        "pop": mix_into(tone(0.12, 300, 900, decay_power=2.5), noise(0.03, smooth=0.3), gain=0.15),
        # The tongue catching something: a short soft click with a hint of pitch.
        "catch": mix_into(tone(0.08, 1200, 700, shape="triangle", decay_power=3), noise(0.02, smooth=0.2), gain=0.3),
        # Landing: a low thump and a puff of dust.
        "land": mix_into(tone(0.18, 140, 60, decay_power=2.5), noise(0.12, smooth=0.8), gain=0.5),
        # Breaking: a crack and a scatter of splinters.
        "break": mix_into(mix_into(noise(0.35, decay_power=2.5, smooth=0.4), tone(0.2, 180, 90, decay_power=3), gain=0.6),
                          noise(0.08, smooth=0.1), start=0.05, gain=0.4),
        # A coin: two bright bell notes.
        "coin": mix_into(tone(0.09, note(26), decay_power=1.2), tone(0.3, note(31), decay_power=2.5), start=0.07),
        # Growing a size: a little three-note rise.
        "grow": arpeggio([c5, e5, g5], 0.06, 0.18, shape="triangle", decay_power=2),
        # A perfect zone: a sparkly run up the major chord.
        "perfect": arpeggio([c5, e5, g5, c6, e6], 0.05, 0.25, decay_power=2.5),
        # Rank up: a fanfare figure that lands on a held chord.
        "rankup": mix_into(arpeggio([g5, c6, e6], 0.09, 0.16, shape="square", decay_power=2),
                           chord(0.7, [c6, e6, g6], shape="triangle", decay_power=1.5, vibrato=5), start=0.27),
        # Winning a level: a rising arpeggio and a bright held chord.
        "win": mix_into(arpeggio([c5, e5, g5, c6], 0.1, 0.2, shape="triangle", decay_power=2),
                        chord(0.9, [c5, e5, g5, c6], decay_power=1.4, vibrato=5), start=0.4),
        # Losing: a sad slide down with a wobble.
        "lose": mix_into(tone(0.7, 400, 120, shape="triangle", decay_power=1.2, vibrato=7), noise(0.2, smooth=0.7),
                         gain=0.3),
        # A counter running up: a tiny wooden tick (its player raises the pitch tick by tick).
        "tick": mix_into(tone(0.035, 1700, 1400, attack=0.001, decay_power=3), noise(0.012, smooth=0.3), gain=0.25),
    }


# The music loops, one per ambiance family: (name, key as semitones from C, beats per minute,
# bars as (root, triad) in semitones from the key, the tune as one note per beat, its voices).
C, AM, F, G, DM, BB, EM = ((0, [0, 4, 7]), (-3, [-3, 0, 4]), (-7, [-7, -3, 0]), (-5, [-5, -1, 2]), (2, [2, 5, 9]),
                           (-2, [-2, 2, 5]), (4, [4, 7, 11]))
LOOPS = [
    # Meadow and Lagoon: bouncy and bright.
    ("music_day", 0, 120, [C, AM, F, G] * 2,
     [7, 9, 7, 4, 5, 4, 2, 0, 4, 5, 7, 12, 11, 7, 9, 11, 12, 11, 9, 7, 9, 7, 5, 4, 2, 4, 5, 7, 5, 4, 2, -1],
     dict(chords="square", tune="triangle")),
    # Sunset and Autumn: slower and warm, round voices.
    ("music_warm", 5, 100, [C, AM, DM, G] * 2,
     [4, 7, 9, 7, 4, 2, 0, 2, 5, 4, 2, 4, 7, 5, 4, 2, 4, 7, 12, 11, 9, 7, 5, 4, 2, 5, 4, 2, 0, 2, -1, 2],
     dict(chords="sine", tune="triangle")),
    # Candy: quick and chirpy.
    ("music_candy", 7, 132, [C, G, AM, F] * 2,
     [12, 11, 12, 7, 9, 7, 4, 7, 11, 9, 11, 7, 9, 5, 4, 5, 12, 14, 12, 7, 9, 12, 9, 4, 5, 7, 9, 7, 5, 4, 2, 7],
     dict(chords="square", tune="square")),
    # Night: slow and dreamy, in the minor.
    ("music_night", -3, 84, [(3, [3, 7, 10]), (-1, [-1, 3, 7]), (6, [6, 10, 13]), (1, [1, 5, 8])] * 2,
     [10, 7, 3, 7, 8, 7, 5, 3, 7, 5, 3, 5, 3, 1, -2, 1, 10, 12, 10, 7, 8, 10, 8, 5, 7, 5, 3, 1, 3, 1, -2, -5],
     dict(chords="sine", tune="sine")),
]




def music(key, bpm, bars, melody, voices):
    """Eight bars of a loop: a walking bass, off-beat chords with a soft hat, and a little tune."""
    beat = 60.0 / bpm
    length = len(bars) * 4 * beat
    out = silence(length)
    c4 = note(-9 + key)
    for bar, (root, triad) in enumerate(bars):
        start = bar * 4 * beat
        for b in range(4):
            bass_note = root - 12 if b % 2 == 0 else root - 5
            mix_into(out, tone(beat * 0.9, c4 * 2 ** (bass_note / 12), shape="triangle", decay_power=1.5),
                     start + b * beat, gain=0.5)
            mix_into(out, chord(beat * 0.35, [c4 * 2 ** (n / 12) for n in triad], shape=voices["chords"], decay_power=2),
                     start + b * beat + beat / 2, gain=0.12)
            mix_into(out, noise(0.05, smooth=0.1), start + b * beat + beat / 2, gain=0.05)
    for i, n in enumerate(melody):
        mix_into(out, tone(beat * 0.95, c4 * 2 ** ((n + 12) / 12), shape=voices["tune"], decay_power=1.3, vibrato=5),
                 i * beat, gain=0.35)
    # A seamless loop: whatever rings past the end wraps back onto the start.
    end = int(length * RATE)
    for i in range(end, len(out)):
        out[i - end] += out[i]
    return out[:end]


def sound_set():
    """(name, samples, target loudness, loops) of everything the game plays."""
    sounds = [(name, finished(samples, EFFECT_LOUDNESS_DB), EFFECT_LOUDNESS_DB, False)
              for name, samples in effects().items()]
    for name, key, bpm, bars, melody, voices in LOOPS:
        sounds.append((name, finished(music(key, bpm, bars, melody, voices), MUSIC_LOUDNESS_DB, loop=True),
                       MUSIC_LOUDNESS_DB, True))
    return sounds


def check(sounds):
    print("%-12s %7s %9s %9s  %s" % ("sound", "seconds", "peak dB", "loud dB", "problems"))
    failed = False
    for name, samples, target, loop in sounds:
        found = problems(samples, target, loop)
        failed = failed or bool(found)
        print("%-12s %7.3f %9.2f %9.2f  %s" % (name, len(samples) / RATE, db(max(abs(s) for s in samples)),
                                              db(loudness(samples)), ", ".join(found) or "-"))
    return not failed


def main():
    sounds = sound_set()
    ok = check(sounds)
    if "--check" in sys.argv[1:]:
        sys.exit(0 if ok else 1)
    os.makedirs(OUT_DIR, exist_ok=True)
    oggenc = shutil.which("oggenc")
    for name, samples, _, loop in sounds:
        wav = write_wav(name, samples)
        if loop and oggenc:
            ogg = wav[:-4] + ".ogg"
            subprocess.run([oggenc, "--quiet", "-q", "1", "-o", ogg, wav], check=True)
            os.remove(wav)
            print("wrote", ogg)
        else:
            print("wrote", wav, "" if not loop else "(oggenc not found: kept as WAV)")


if __name__ == "__main__":
    main()
