// Writes XML property lists.

export const escapeXml = (text) =>
    String(text).replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;').replaceAll('"', '&quot;');

function element(value, indent) {
    if (typeof value === 'number') return `<real>${value}</real>`;
    if (typeof value === 'string') return `<string>${escapeXml(value)}</string>`;
    const inner = `${indent}  `;
    const rows = Object.entries(value).map(
        ([key, item]) => `${inner}<key>${escapeXml(key)}</key>${element(item, inner)}\n`,
    );
    return `<dict>\n${rows.join('')}${indent}</dict>`;
}

/** The document for an object of numbers, strings and further objects. */
export function plist(dictionary) {
    return `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n${element(dictionary, '')}\n</plist>\n`;
}
