// Poses and the way from one to the next.
//
// A resolved pose maps the id of a part to its settings and the name of a slot to its choice. `tone` is reserved.
import { colorPattern, mixColors } from './color.js';

const restValues = { rotate: 0, x: 0, y: 0, skew: 0, scale: 1, scaleX: 1, scaleY: 1, opacity: 1 };
const numberPattern = /-?(?:\d+\.?\d*|\.\d+)/g;

const easings = {
    linear: (t) => t,
    smooth: (t) => (1 - Math.cos(Math.PI * t)) / 2,
    in: (t) => t * t,
    out: (t) => t * (2 - t),
    step: () => 0,
};

function merged(under, over) {
    const pose = { ...under };
    for (const [name, value] of Object.entries(over)) {
        pose[name] = typeof value === 'object' && typeof pose[name] === 'object' ? { ...pose[name], ...value } : value;
    }
    return pose;
}

/** A pose is written as a name from the table, a map of parts, or a list of those laid over one another. */
export function resolvePose(written, table) {
    if (written == null) return {};
    if (Array.isArray(written)) return written.map((layer) => resolvePose(layer, table)).reduce(merged, {});
    if (typeof written === 'string') {
        if (!(written in table)) throw new Error(`there is no pose "${written}"`);
        return resolvePose(table[written], table);
    }
    const { base, ...parts } = written;
    for (const [name, value] of Object.entries(parts)) {
        if (typeof value === 'number') parts[name] = { rotate: value };
        else if (typeof value === 'boolean') parts[name] = { show: value };
        else if (value?.pose) parts[name] = { ...value, pose: resolvePose(value.pose, table) };
    }
    return merged(resolvePose(base, table), parts);
}

/** Numbers and colours move evenly, as do strings that differ only in their numbers. The rest changes half-way. */
function tweenValue(from, to, t) {
    if (typeof from === 'number' && typeof to === 'number') return from + (to - from) * t;
    if (typeof from === 'string' && typeof to === 'string') {
        if ([from, to].every((text) => text.match(colorPattern)?.[0] === text)) return mixColors(from, to, t);
        if (!from.includes('#') && from.replace(numberPattern, '0') === to.replace(numberPattern, '0')) {
            const targets = to.match(numberPattern);
            return from.replace(numberPattern, (number) => ` ${tweenValue(+number, +targets.shift(), t)}`).trim();
        }
    }
    return t < 0.5 ? from : to;
}

const namesIn = (from, to) => Object.keys({ ...from, ...to });

function tweenPart(from = {}, to = {}, t) {
    const tween = (name) => {
        if (name === 'pose') return tweenPose(from.pose, to.pose, t);
        if (name === 'text') return t < 0.5 ? from.text : to.text;
        return tweenValue(from[name] ?? restValues[name], to[name] ?? restValues[name], t);
    };
    return Object.fromEntries(namesIn(from, to).map((name) => [name, tween(name)]));
}

function tweenTone(from, to, t) {
    const amountOf = (tone) => (tone ? (tone.amount ?? 1) : 0);
    return { ...((t < 0.5 ? from : to) ?? from ?? to), amount: tweenValue(amountOf(from), amountOf(to), t) };
}

function tweenPose(from = {}, to = {}, t) {
    const tween = (name) => {
        if (name === 'tone') return tweenTone(from.tone, to.tone, t);
        if (typeof (from[name] ?? to[name]) === 'string') return t < 0.5 ? from[name] : to[name];
        return tweenPart(from[name], to[name], t);
    };
    return Object.fromEntries(namesIn(from, to).map((name) => [name, tween(name)]));
}

/** The animation's keys as [frame, written pose], in order. A loop comes back to its first key after the last frame. */
function timeline({ keys, count, loop }) {
    const spacing = loop ? count / keys.length : (count - 1) / Math.max(keys.length - 1, 1);
    const moments = Array.isArray(keys)
        ? keys.map((pose, index) => [index * spacing, pose])
        : Object.entries(keys).map(([frame, pose]) => [Number(frame), pose]);
    moments.sort((a, b) => a[0] - b[0]);
    return loop ? [...moments, [count, moments[0][1]]] : moments;
}

/** The pose of a drawing: its `pose`, then its `keys` at the frame `index` (from 0), then its `over`. */
export function poseOf(drawing, table) {
    const dressed = (key) => resolvePose([drawing.pose, key, drawing.over], table);
    if (!drawing.keys) return dressed();
    const ease = easings[drawing.ease ?? 'smooth'];
    if (!ease) throw new Error(`there is no ease "${drawing.ease}"`);

    const moments = timeline(drawing);
    const next = moments.findIndex(([frame]) => frame > drawing.index);
    if (next <= 0) return dressed(moments.at(next)[1]);
    const [[start, from], [end, to]] = moments.slice(next - 1);
    return tweenPose(dressed(from), dressed(to), ease((drawing.index - start) / (end - start)));
}

/** What a part's settings do to its element: a transform about the pivot, and attributes to set. */
export function applySettings(settings, [pivotX, pivotY]) {
    const { rotate, x, y, skew, scale, scaleX, scaleY, opacity, show, pose, text, ...attributes } = {
        ...restValues,
        ...Object.fromEntries(Object.entries(settings).filter(([, value]) => value !== undefined)),
    };
    const vanished = show === false || opacity <= 0 || Math.abs(scale * scaleX * scale * scaleY) < 1e-6;
    if (vanished || show) attributes.display = vanished ? 'none' : 'inline';
    if (settings.opacity !== undefined) attributes.opacity = opacity;
    const transform =
        `translate(${pivotX + x} ${pivotY + y}) rotate(${rotate}) skewX(${skew}) ` +
        `scale(${scale * scaleX} ${scale * scaleY}) translate(${-pivotX} ${-pivotY})`;
    return { transform, attributes };
}
