// The synthesiser that turns an effect's recipe into sound. docs/RESOURCES.md lists the ingredients.

import {
    addInto, amplify, filter, foldIntoLoop, joinAtCalm, loudness, peakOf, sampleRate, samplesIn, trimTail,
} from './signal.js';

/** Every effect's loudest fifth of a second is brought to this many decibels, plus its own `level`. */
const targetLoudness = -18;
const turn = 2 * Math.PI;

const harmonics = (count, gainOf) => Array.from({ length: count }, (_, i) => [i + 1, gainOf(i + 1), 0]);

/** Pitched waves as partials: [multiple of the pitch, gain, how much sooner than the note it dies]. */
const waves = {
    sine: [[1, 1, 0]],
    triangle: harmonics(9, (n) => [0, 1, 0, -1][n % 4] / n ** 2),
    square: harmonics(25, (n) => (n % 2) / n),
    saw: harmonics(40, (n) => 1 / n),
    chime: [[1, 1, 0], [2, 0.3, 2], [3, 0.12, 4], [4.1, 0.08, 8]],
    bell: [[1, 1, 0], [2.01, 0.35, 1], [2.76, 0.5, 2], [4.07, 0.2, 4], [5.4, 0.2, 6]],
    wood: [[1, 1, 0], [2.57, 0.45, 5], [4.2, 0.25, 10]],
};

/** The same numbers in -1..1 at every bake. */
function randomSource() {
    let state = 20240229;
    return () => (state = (Math.imul(state, 1664525) + 1013904223) | 0) / 2 ** 31;
}

function pitchOf(note) {
    const [, letter, accidental, octave] = note.match(/^([A-G])([#b]?)(\d)$/) ?? [];
    if (!letter) throw new Error(`"${note}" is not a note`);
    const semitone = 'C D EF G A B'.indexOf(letter) + { '#': 1, b: -1, '': 0 }[accidental];
    return 440 * 2 ** ((semitone - 9) / 12 + (octave - 4));
}

/** A frequency, or a list of them to slide through, as a function of progress 0..1. */
function glide(frequencies) {
    const stops = [frequencies].flat();
    return (progress) => {
        const place = progress * (stops.length - 1);
        const from = stops[Math.floor(place)];
        return from * (stops[Math.ceil(place)] / from) ** (place % 1);
    };
}

/** A function from pitch and progress to the wave's next sample. A crackle's pitch is its sparks a second. */
function oscillator(wave, random) {
    if (wave === 'noise') return random;
    if (wave === 'crackle') return (hz) => (Math.abs(random()) < hz / sampleRate ? random() : 0);
    if (!waves[wave]) throw new Error(`"${wave}" is not a wave`);
    const partials = waves[wave].filter(([, gain]) => gain !== 0);
    let phase = 0;
    return (hz, progress) => {
        phase += (turn * hz) / sampleRate;
        let sample = 0;
        for (const [multiple, gain, damping] of partials) {
            if (hz * multiple > 15000) break;
            sample += Math.sin(phase * multiple) * (damping ? gain * (1 - progress) ** damping : gain);
        }
        return sample;
    };
}

function coloured(samples, layer, detune) {
    const pass = (source, kind, hz, q) => filter(source, kind, glide([hz].flat().map((stop) => stop * detune)), q);
    for (const kind of ['low', 'band', 'high']) {
        if (layer[kind]) samples = pass(samples, kind, layer[kind], layer.q);
    }
    if (!layer.vowel) return samples;
    const voice = new Float32Array(samples.length);
    for (const formant of layer.vowel) addInto(voice, pass(samples, 'band', formant, 4));
    return voice;
}

function shaped(samples, { length, attack = 0.002, fall = 2, tremolo: [rate, depth] = [0, 0] }) {
    return samples.map((sample, i) => {
        const time = i / sampleRate;
        const envelope = time < attack ? time / attack : Math.max(0, (length - time) / (length - attack)) ** fall;
        return sample * envelope * (1 - (depth * (1 - Math.cos(turn * rate * time))) / 2);
    });
}

function renderNote(layer, pitches, random) {
    const detune = 2 ** ((layer.scatter ?? 0) * random());
    const [rate, depth] = layer.vibrato ?? [0, 0];
    const pitch = glide(pitches);
    const next = oscillator(layer.wave, random);
    const samples = new Float32Array(samplesIn(layer.length)).map((_, i, { length }) =>
        next(pitch(i / length) * detune * (1 + depth * Math.sin((turn * rate * i) / sampleRate)), i / length));
    return shaped(coloured(samples, layer, detune), layer);
}

function renderLayer(layer, random) {
    const { at = 0, every = 0, times = 1, scatter = 0, bend = 1, hz = 1 } = layer;
    const notes = layer.notes?.split(' ').map((note) => [pitchOf(note), pitchOf(note) * bend]) ?? Array(times).fill(hz);
    const samples = new Float32Array(samplesIn(at + notes.length * every + layer.length) + 1);
    notes.forEach((pitches, i) => {
        const start = at + every * Math.max(0, i - scatter * Math.abs(random()));
        addInto(samples, renderNote(layer, pitches, random), samplesIn(start));
    });
    return samples;
}

/** A small room: dull echoes of unrelated lengths, each feeding on itself. */
function withRoom(dry, amount) {
    const out = new Float32Array(dry.length + samplesIn(1));
    addInto(out, dry);
    for (const delay of [1031, 1279, 1523, 1789, 2053, 2399]) {
        const echo = new Float32Array(out.length);
        const feedback = 0.001 ** (delay / samplesIn(0.9));
        for (let i = delay; i < echo.length; i++) {
            echo[i] = 0.7 * feedback * ((dry[i - delay] ?? 0) + echo[i - delay]) + 0.3 * echo[i - 1];
        }
        addInto(out, echo, 0, amount / 2);
    }
    return out;
}

/** The mastered mono sound of a recipe. */
export function renderEffect({ layers, loop, room, level = 0 }) {
    const random = randomSource();
    const parts = layers.map((layer) => renderLayer(layer, random));
    const dry = new Float32Array(Math.max(...parts.map((part) => part.length)));
    parts.forEach((part, i) => addInto(dry, part, 0, (layers[i].gain ?? 1) / peakOf(part)));
    const mix = [room ? withRoom(dry, room) : dry];
    const sound = loop ? joinAtCalm(foldIntoLoop(mix, samplesIn(loop))) : trimTail(mix);
    return amplify(sound, targetLoudness + level - loudness(sound, 0.2));
}
