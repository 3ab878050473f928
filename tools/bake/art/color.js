// Colour arithmetic on "#rgb" and "#rrggbb".

export const colorPattern = /#(?:[0-9a-f]{6}|[0-9a-f]{3})\b|\b(?:white|black)\b/gi;

const named = { white: '#ffffff', black: '#000000' };

function channels(color) {
    const hex = (named[color] ?? color).slice(1);
    const full = hex.length === 3 ? hex.replace(/./g, '$&$&') : hex;
    return [0, 2, 4].map((start) => parseInt(full.slice(start, start + 2), 16));
}

function written(rgb) {
    const bytes = rgb.map((value) => Math.round(Math.min(Math.max(value, 0), 255)));
    return `#${Buffer.from(bytes).toString('hex')}`;
}

const blend = (from, to, t) => from.map((value, i) => value + (to[i] - value) * t);
const luminance = ([red, green, blue]) => (0.299 * red + 0.587 * green + 0.114 * blue) / 255;

export const mixColors = (from, to, t) => written(blend(channels(from), channels(to), t));

function alongRamp(ramp, level) {
    const position = level * (ramp.length - 1);
    const stop = Math.floor(position);
    return blend(channels(ramp[stop]), channels(ramp[Math.min(stop + 1, ramp.length - 1)]), position - stop);
}

function toned(rgb, { ramp, saturation = 1, brightness = 1, amount = 1 }) {
    const base = ramp ? alongRamp(ramp, luminance(rgb)) : rgb;
    const grey = luminance(base) * 255;
    const target = base.map((value) => (grey + (value - grey) * saturation) * brightness);
    return blend(rgb, target, amount);
}

/** The function that swaps a colour by the table `colors` and then passes it through each of the tones. */
export function recoloring(colors = {}, tones = []) {
    const swaps = new Map(Object.entries(colors).map(([from, to]) => [written(channels(from)), to]));
    return (color) => {
        const swapped = swaps.get(written(channels(color))) ?? color;
        return swapped === 'none' ? swapped : written(tones.reduce(toned, channels(swapped)));
    };
}
