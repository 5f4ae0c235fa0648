// Both parts' right answers, read from the one list the desktop tests take them from
// (tests/support/right_answers.h): its two initialisers, field by field in their declared order.
import fs from 'node:fs';

// The braced initialiser of `name` as a JavaScript value: braces become arrays, u"…" strings.
function initialiser(header, name) {
  const found = header.match(new RegExp(`constexpr \\w+ ${name}\\{([\\s\\S]*?)\\};`));
  if (!found)
    throw new Error(`right_answers.h: no initialiser of ${name}`);
  const json = `[${found[1]}]`.replaceAll('{', '[').replaceAll('}', ']')
    .replace(/\bu"/g, '"').replace(/,\s*\]/g, ']');
  return JSON.parse(json);
}

export function readRightAnswers(headerPath) {
  const header = fs.readFileSync(headerPath, 'utf8');
  const [groupItems, instrumentRows, portraitRows, dielectrics, energyChanges, tension, graph] =
    initialiser(header, 'partA');
  const [heat, heatInJoules, voltage, yes] = initialiser(header, 'partB');
  return {
    partA: { groupItems, instrumentRows, portraitRows, dielectrics, energyChanges, tension, graph },
    partB: { heat, heatInJoules, voltage, yes },
  };
}
