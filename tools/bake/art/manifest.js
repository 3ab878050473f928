// Reads a sheet's manifests and spells out every frame. docs/RESOURCES.md describes the format.
import path from 'node:path';
import YAML from 'yaml';

const defaultDensity = 2;
const sections = ['include', 'vars', 'pixelsPerPoint', 'defaults', 'poses', 'frames', 'pictures'];
const options = new Set([
    ...['svg', 'size', 'scale', 'view', 'flip', 'colors', 'tone', 'filter', 'pose', 'over', 'layers', 'at'],
    ...['first', 'count', 'keys', 'loop', 'ease', 'each', 'alias', 'trim', 'pixelsPerPoint'],
]);
const variablePattern = /\$\((\w+)\)|\$([a-z][a-z0-9]*)/gi;

/** Fills in the variables it knows, in keys and values. A string that is just one variable takes on its type. */
function substitute(value, vars) {
    if (Array.isArray(value)) return value.map((item) => substitute(item, vars));
    if (value && typeof value === 'object') {
        return Object.fromEntries(Object.entries(value).map((entry) => substitute(entry, vars)));
    }
    if (typeof value !== 'string') return value;
    const lookUp = (whole, bracketed, bare) => vars[bracketed ?? bare] ?? whole;
    const [first] = value.matchAll(variablePattern);
    return first?.[0] === value ? lookUp(...first) : value.replace(variablePattern, lookUp);
}

const asDrawing = (entry) => (typeof entry === 'string' ? { svg: entry } : entry);

/** One manifest with its includes folded in. What it says itself holds over what they say, variables included. */
function load(file, outerVars, art, files) {
    const written = YAML.parse(files.text(file), { merge: true, maxAliasCount: -1 }) ?? {};
    const stray = Object.keys(written).find((key) => !sections.includes(key) && !key.startsWith('_'));
    if (stray) throw new Error(`${path.basename(file)} has an unknown section "${stray}"`);

    const vars = { ...substitute(written.vars, outerVars), ...outerVars };
    const own = substitute(written, vars);
    const folders = [path.dirname(file)];
    const included = [own.include ?? []].flat().map((entry) => {
        const { file: name = entry, vars: given, defaults } = entry;
        const part = load(files.find(name, [...folders, art]), { ...vars, ...given }, art, files);
        const dress = (section) =>
            Object.entries(section).map(([key, drawing]) => [key, drawing && { ...defaults, ...asDrawing(drawing) }]);
        const [frames, pictures] = [part.frames, part.pictures].map((section) => Object.fromEntries(dress(section)));
        return { ...part, frames, pictures };
    });
    const fold = (section) => Object.assign({}, ...[...included, own].map((part) => part[section]));
    return {
        ...Object.fromEntries(['defaults', 'poses', 'frames', 'pictures'].map((section) => [section, fold(section)])),
        pixelsPerPoint: [own, ...included].find((part) => part.pixelsPerPoint)?.pixelsPerPoint,
        folders: [...folders, ...included.flatMap((part) => part.folders)],
    };
}

/** `each` is a list of sets of variables, or a map of lists, which stands for every combination. */
function variations(each) {
    if (Array.isArray(each)) return each;
    return Object.entries(each).reduce(
        (sets, [name, values]) => sets.flatMap((set) => values.map((value) => ({ ...set, [name]: value }))),
        [{}],
    );
}

/** The [name, drawing] pairs that one entry stands for. */
function expand(pattern, { each = {}, ...entry }) {
    const stray = Object.keys(entry).find((key) => !options.has(key));
    if (stray) throw new Error(`${pattern} has an unknown option "${stray}"`);
    return variations(each).flatMap((vars) => {
        const [name, drawing] = substitute([pattern, entry], vars);
        if (name.includes('$')) throw new Error(`${name} holds an unknown variable`);
        if (!name.includes('%d')) return [[name, { ...drawing, index: 0, count: 1 }]];
        if (!drawing.count) throw new Error(`${name} needs a count`);
        return Array.from({ length: drawing.count }, (_, index) => {
            const i = (drawing.first ?? 0) + index;
            const alias = drawing.alias?.replace('%d', i);
            return [name.replace('%d', i), { ...substitute({ ...drawing, alias }, { i }), index }];
        });
    });
}

function spellOut(manifest, section, art, drawings) {
    const context = { poses: manifest.poses, folders: [...manifest.folders, art] };
    for (const [pattern, entry] of Object.entries(manifest[section])) {
        if (entry === null) continue;
        const written = asDrawing(entry);
        const pose = [manifest.defaults.pose, written.pose];
        for (const [name, drawing] of expand(pattern, { ...manifest.defaults, ...written, pose })) {
            if (drawings.has(name)) throw new Error(`${name} is defined twice`);
            drawings.set(name, { ...drawing, ...context });
        }
    }
}

function followAliases(drawings, others) {
    for (const [name, { alias }] of drawings) {
        if (!alias) continue;
        const original = [drawings.get(alias), others.get(alias)].find((drawing) => drawing && !drawing.alias);
        if (!original) throw new Error(`${name} is an alias of ${alias}, which is not drawn here`);
        drawings.set(name, original);
    }
}

/** The sheet's density, and its frames and loose pictures as maps from name to drawing. */
export function readManifests({ manifests, art }, files) {
    const [frames, pictures] = [new Map(), new Map()];
    let pixelsPerPoint;
    for (const file of manifests) {
        files.workingOn(path.relative(art, file));
        const manifest = load(file, {}, art, files);
        pixelsPerPoint ??= manifest.pixelsPerPoint;
        spellOut(manifest, 'frames', art, frames);
        spellOut(manifest, 'pictures', art, pictures);
    }
    followAliases(frames, pictures);
    followAliases(pictures, frames);
    return { frames, pictures, pixelsPerPoint: pixelsPerPoint ?? defaultDensity };
}
