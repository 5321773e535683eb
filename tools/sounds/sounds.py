#!/usr/bin/env python3
"""Makes every clip in assets/sounds/ as 16-bit mono WAV, and prints the length, loudness and peak of each.

The effects are synthesised here. The announcements need the Debian package espeak-ng.
"""

import array
import io
import itertools
import math
import random
import subprocess
import wave
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
RATE = 22050
FULL_SCALE = 32767

# Decibels below full scale, over the loudest stretch of a clip. What is heard most often is softest.
TAP_LOUDNESS, MOVE_LOUDNESS, EFFECT_LOUDNESS = -28, -25, -21
LOUDNESS_SECONDS = 0.2
SILENCE = 0.002  # As a share of the peak.

# The game asks for the move sounds by names that begin with a Cyrillic letter.
CHESS = "\N{CYRILLIC SMALL LETTER ES}hess"

C4, E_FLAT4, F4, G4, C5, D5, E5, G5, A5, C6, E6, G6, C7 = (
    440 * 2 ** (semitones / 12) for semitones in (-9, -6, -4, -2, 3, 5, 7, 10, 12, 15, 19, 22, 27)
)

# The voice, then check, checkmate and stalemate, spelt as that voice reads best.
ENGLISH = ("Check!", "Checkmate!", "Stalemate.")
FRENCH = ("Échec !", "Échec et mat !", "Patte.")
SPANISH = ("¡Jaque!", "¡Jaque mate!", "Rey ahogado.")
VOICES = {
    "en-US": ("en-us", *ENGLISH),
    "en-CA": ("en-us", *ENGLISH),
    "en-GB": ("en", *ENGLISH),
    "en-AU": ("en", *ENGLISH),
    "ru": ("ru", "Шах!", "Шах и мат!", "Пат."),
    "de-DE": ("de", "Schach!", "Schach matt!", "Patt."),
    "fr-FR": ("fr", *FRENCH),
    "fr-CA": ("fr", *FRENCH),
    "es": ("es", *SPANISH),
    "es-MX": ("es-419", *SPANISH),
    "pt-PT": ("pt", "Xeque!", "Xeque-mate!", "Rei afogado."),
    "pt-BR": ("pt-br", "Xeque!", "Xeque-mate!", "Rei afogado."),
    "it": ("it", "Scacco!", "Scacco matto!", "Stallo."),
    "uk-UA": ("uk", "Шах!", "Шах і мат!", "Пат."),
    "tr": ("tr", "Şah!", "Şah mat!", "Pat."),
    "zh-Hans": ("cmn-latn-pinyin", "jiang1 jun1", "jiang1 si3", "bi1 he2"),
    "zh-Hant": ("cmn-latn-pinyin", "jiang1 jun1", "jiang1 si3", "bi1 he2"),
    "ko": ("ko", "체크!", "체크메이트!", "스테일메이트."),
    "ja-JP": ("ja", "チェック", "チェックメイト", "ステイルメイト"),
}
ANNOUNCEMENTS = ("Check", "Check_and_Mate", "Pat")


def count(seconds):
    return round(seconds * RATE)


def layered(*layers):
    """Mixes layers of (start in seconds, gain, samples)."""
    result = [0.0] * max(count(start) + len(samples) for start, _, samples in layers)
    for start, gain, samples in layers:
        for i, sample in enumerate(samples, count(start)):
            result[i] += gain * sample
    return result


def low_pass(samples, hertz):
    share = 1 - math.exp(-math.tau * hertz / RATE)
    return list(itertools.accumulate(samples, lambda level, sample: level + share * (sample - level), initial=0.0))[1:]


def high_pass(samples, hertz):
    return [sample - low for sample, low in zip(samples, low_pass(samples, hertz))]


def struck(pitch, decay, modes, attack):
    """A struck body. Each mode is (frequency ratio, strength, share of the decay time)."""
    audible = [mode for mode in modes if pitch * mode[0] < RATE * 0.45]

    def at(time):
        ringing = sum(
            strength * math.exp(-time / (decay * share)) * math.sin(math.tau * pitch * ratio * time)
            for ratio, strength, share in audible
        )
        return ringing * min(time / attack, 1)

    return [at(i / RATE) for i in range(count(7 * decay))]


def noise(seconds, seed):
    dice = random.Random(seed)
    return [dice.uniform(-1, 1) for _ in range(count(seconds))]


def knock(pitch, hardness):
    """A felted piece set down: the piece's own ring, the thud of the board, and the contact between them."""
    modes = ((1, 1, 1), (1.58, 0.7, 0.75), (2.31, 0.55, 0.55), (3.47, hardness, 0.4), (5.2, hardness * 0.7, 0.25))
    contact = [sample * math.exp(-i / count(0.006)) for i, sample in enumerate(noise(0.05, pitch))]
    return layered(
        (0, 1, struck(pitch, 0.016, modes, 0.0008)),
        (0, 0.55, struck(pitch * 0.43, 0.028, ((1, 1, 1), (1.37, 0.5, 0.8)), 0.002)),
        (0, 1.6, low_pass(contact, 1200 + 3500 * hardness)),
    )


def mallet(pitch, decay=0.09):
    return struck(pitch, decay, ((1, 1, 1), (2, 0.12, 0.6), (3.98, 0.22, 0.25)), 0.002)


def bell(pitch, decay=0.16):
    return struck(pitch, decay, ((1, 1, 1), (2, 0.3, 0.6), (3.01, 0.12, 0.35), (4.2, 0.05, 0.2)), 0.003)


def run(instrument, gap, *pitches):
    return layered(*((i * gap, 1, instrument(pitch)) for i, pitch in enumerate(pitches)))


def chord(instrument, decay, *pitches):
    return layered(*((i * 0.012, 1, instrument(pitch, decay)) for i, pitch in enumerate(pitches)))


def breeze(seconds, start, end):
    """Noise that swells and fades through a resonance gliding between two frequencies."""
    samples = noise(seconds, start)
    low = band = 0.0
    result = []
    for i, sample in enumerate(samples):
        progress = i / len(samples)
        tuning = 2 * math.sin(math.pi * start * (end / start) ** progress / RATE)
        low += tuning * band
        band += tuning * (sample - low - 0.35 * band)
        result.append(band * math.sin(math.pi * progress) ** 2)
    return low_pass(result, 3000)


def in_room(samples, wetness=0.12):
    """Adds the early echoes of a small, soft room."""
    dull = low_pass(samples, 2500)
    delays = (0.019, 0.031, 0.047, 0.067, 0.089, 0.113)
    return layered((0, 1, samples), *((delay, wetness * (-0.72) ** i, dull) for i, delay in enumerate(delays)))


def spoken(voice, text):
    command = ["espeak-ng", "-v", f"{voice}+f3", "-s", "140", "-p", "45", "-a", "70", "--stdout", text]
    with wave.open(io.BytesIO(subprocess.run(command, check=True, capture_output=True).stdout)) as clip:
        assert clip.getframerate() == RATE
        samples = array.array("h", clip.readframes(clip.getnframes()))
    return in_room(low_pass([sample / FULL_SCALE for sample in samples], 5000), 0.08)


def clips():
    """Yields the name, the wanted loudness and the samples of every clip."""
    taps = {
        "btn1": mallet(A5, 0.016),
        "btn2": mallet(E5, 0.02),
        "ButtonClick": knock(900, 0.2),
        "daily_offer_btn": run(lambda pitch: mallet(pitch, 0.03), 0.05, E5, A5),
    }
    moves = {
        f"{CHESS}_step01": knock(410, 0.25),
        f"{CHESS}_step02": knock(455, 0.2),
        f"{CHESS}_step03": knock(375, 0.3),
        f"{CHESS}_drop": layered((0, 0.7, knock(820, 0.7)), (0.055, 1, knock(350, 0.4))),
        f"{CHESS}_step&drop": layered(
            (0, 0.7, knock(760, 0.7)), (0.07, 1, knock(390, 0.35)), (0.16, 0.3, knock(640, 0.4))
        ),
    }
    effects = {
        "sound_dc_continue": run(bell, 0.075, G5, C6, E6),
        "sound_magic_wind": layered((0, 1, breeze(0.7, 450, 2200)), (0.25, 0.16, run(bell, 0.08, C6, E6, G6, C7))),
        "sound_undo": layered(
            (0, 0.5, breeze(0.2, 1500, 450)), (0.03, 1, run(lambda p: mallet(p, 0.045), 0.08, D5, G4))
        ),
        "sound_hint": run(bell, 0.11, A5, E6),
        "sound_error": run(lambda pitch: mallet(pitch, 0.05), 0.12, E_FLAT4, C4),
        "daily_offer_btn_error": run(lambda pitch: mallet(pitch, 0.04), 0.11, E_FLAT4, E_FLAT4),
        "daily_offer_reward": layered(
            (0, 1, run(bell, 0.06, C5, E5, G5, C6, E6)), (0.34, 0.6, chord(bell, 0.2, C6, G6))
        ),
        "win": layered((0, 1, run(mallet, 0.115, G4, C5, E5, G5)), (0.5, 0.6, chord(bell, 0.28, C4, C5, E5, G5, C6))),
        "lose": layered(
            (0, 1, run(lambda p: mallet(p, 0.13), 0.2, G4, F4, E_FLAT4)), (0.62, 0.8, chord(mallet, 0.22, C4, E_FLAT4))
        ),
    }
    for loudness, family in ((TAP_LOUDNESS, taps), (MOVE_LOUDNESS, moves), (EFFECT_LOUDNESS, effects)):
        for name, samples in family.items():
            yield name, loudness, in_room(samples, 0.07)
    for locale, (voice, *texts) in VOICES.items():
        for name, text in zip(ANNOUNCEMENTS, texts):
            yield f"{name}_{locale}", EFFECT_LOUDNESS, spoken(voice, text)


def peak_of(samples):
    return max(map(abs, samples))


def loudness_of(samples):
    """The level of the loudest stretch in decibels, with the bass turned down as the ear turns it down."""
    energies = [sample * sample for sample in high_pass(samples, 150)]
    window = count(LOUDNESS_SECONDS)
    loudest = max(sum(energies[start : start + window]) for start in range(0, len(energies), window // 20))
    return 10 * math.log10(loudest / window)


def trimmed(samples):
    """Cuts the silence at both ends, and fades the end so that it cannot click."""
    floor = SILENCE * peak_of(samples)
    heard = [i for i, sample in enumerate(samples) if abs(sample) > floor]
    kept = samples[max(heard[0] - 1, 0) : heard[-1] + 1]
    return [sample * min((len(kept) - 1 - i) / count(0.01), 1) for i, sample in enumerate(kept)]


def write(name, samples):
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as clip:
        clip.setparams((1, 2, RATE, 0, "NONE", ""))
        clip.writeframes(array.array("h", (round(sample * FULL_SCALE) for sample in samples)))


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, loudness, raw in clips():
        samples = trimmed(high_pass(raw, 40))
        gain = 10 ** ((loudness - loudness_of(samples)) / 20)
        samples = [gain * sample for sample in samples]
        write(name, samples)
        peak = 20 * math.log10(peak_of(samples))
        print(f"{name:26} {len(samples) / RATE:5.2f} s  loudness {loudness_of(samples):5.1f} dB  peak {peak:5.1f} dB")


if __name__ == "__main__":
    main()
