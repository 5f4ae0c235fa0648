// The screen-reader tests' one list of what each window tells a screen reader
// (tests/support/screen_reader_view.tsv), as far as the page test reads it: each window's focus
// stops in Tab order, from the one focused as the window opens.
import fs from 'node:fs';

const none = field => (field === '-' ? '' : field);

// Map of window title → [{ role, name, description }] (name and description: how they start).
export function readFocusStops(tsvPath) {
  const stops = new Map();
  for (const line of fs.readFileSync(tsvPath, 'utf8').split('\n')) {
    const [kind, title, role, name, description] = line.split('\t');
    if (kind !== 'stop')
      continue;
    if (!stops.has(title))
      stops.set(title, []);
    stops.get(title).push({ role, name: none(name), description: none(description) });
  }
  return stops;
}
