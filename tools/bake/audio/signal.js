// Filters and mastering shared by music and effects. A sound is an array of channels, each a Float32Array.

export const sampleRate = 44100;

/** Leaves room for the overshoot of lossy encoding. */
const ceiling = 0.75;

export const samplesIn = (seconds) => Math.round(seconds * sampleRate);
export const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

/** Adds `source` to `target` from sample `start`; what runs past the end comes round to the beginning. */
export function addInto(target, source, start = 0, gain = 1) {
    for (let i = 0, at = start % target.length; i < source.length; i++) {
        target[at] += source[i] * gain;
        if (++at === target.length) at = 0;
    }
}

/** A 'low', 'band' or 'high' pass filter whose cut-off in hertz may move: `cutoff` is asked at 0..1 of the way. */
export function filter(samples, kind, cutoff, q = 0.707) {
    const out = new Float32Array(samples.length);
    let g = 0, bandState = 0, lowState = 0;
    for (let i = 0; i < samples.length; i++) {
        if (i % 16 === 0) g = Math.tan(Math.PI * Math.min(cutoff(i / samples.length) / sampleRate, 0.45));
        const high = (samples[i] - (1 / q + g) * bandState - lowState) / (1 + g / q + g * g);
        const band = g * high + bandState;
        const low = g * band + lowState;
        bandState = g * high + band;
        lowState = g * band + low;
        out[i] = kind === 'low' ? low : kind === 'band' ? band : high;
    }
    return out;
}

/** The power of each hundredth of a second as the ear weighs it: less deep bass, 4 dB more treble. */
function heardPowers(sound) {
    const block = sampleRate / 100;
    const powers = new Array(Math.ceil(sound[0].length / block)).fill(0);
    for (const channel of sound) {
        const body = filter(channel, 'high', () => 60, 0.5);
        const bass = filter(body, 'low', () => 1700, 0.5);
        for (let i = 0; i < body.length; i++) {
            powers[Math.floor(i / block)] += (1.58 * body[i] - 0.58 * bass[i]) ** 2 / block / sound.length;
        }
    }
    return powers;
}

/** Decibels below full scale of the loudest stretch of `seconds`; by default of the whole sound. */
export function loudness(sound, seconds) {
    const powers = heardPowers(sound);
    const span = seconds ? Math.round(seconds * 100) : powers.length;
    let sum = 0, loudest = 0;
    powers.forEach((power, i) => {
        sum += power - (powers[i - span] ?? 0);
        loudest = Math.max(loudest, sum);
    });
    return 10 * Math.log10(loudest / span);
}

/** Amplifies in place, easing the gain down around any peak that would pass the ceiling. */
export function amplify(sound, decibels) {
    const gain = 10 ** (decibels / 20);
    const gains = new Float32Array(sound[0].length).fill(gain);
    for (const channel of sound) {
        for (let i = 0; i < gains.length; i++) gains[i] = Math.min(gains[i], ceiling / Math.abs(channel[i]));
    }
    const attack = 2 ** (1 / samplesIn(0.003)), release = 2 ** (1 / samplesIn(0.03));
    for (let i = gains.length - 2; i >= 0; i--) gains[i] = Math.min(gains[i], gains[i + 1] * attack);
    for (let i = 1; i < gains.length; i++) gains[i] = Math.min(gains[i], gains[i - 1] * release);
    for (const channel of sound) {
        for (let i = 0; i < gains.length; i++) channel[i] *= gains[i];
    }
    return sound;
}

/** Makes a loop of `length` samples: whatever still rings at the end sounds over the beginning. */
export function foldIntoLoop(sound, length) {
    return sound.map((channel) => {
        const loop = new Float32Array(length);
        addInto(loop, channel);
        return loop;
    });
}

/**
 * Moves a loop's join to the calmest instant just before it. An encoder takes a file to lie between silences, and
 * would smear the step to any other value into a click.
 */
export function joinAtCalm(loop) {
    const length = loop[0].length;
    const unrest = (at) => loop.reduce((sum, channel) => sum + Math.abs(channel[at - 1]) + Math.abs(channel[at]), 0);
    let join = length - 1;
    for (let at = length - samplesIn(0.06); at < length; at++) {
        if (unrest(at) < unrest(join)) join = at;
    }
    return loop.map((channel) => {
        const turned = new Float32Array(length);
        addInto(turned, channel, length - join);
        return turned;
    });
}

/** Ends a sound where it has died away, with a short fade. */
export function trimTail(sound) {
    const floor = Math.max(...sound.map(peakOf)) / 500;
    const length = 1 + Math.max(...sound.map((channel) => channel.findLastIndex((sample) => Math.abs(sample) > floor)));
    const fade = samplesIn(0.01);
    const faded = (sample, i) => sample * Math.min(1, (length - i) / fade);
    return sound.map((channel) => channel.slice(0, length).map(faded));
}
