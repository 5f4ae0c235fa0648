// Debian's headless Chromium, as the browser test and the start-up benchmark drive it.
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

// Starts Chromium with a new profile in a folder made inside `folder`.
export function launchChromium(folder) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  // Chromium's sandbox refuses to run as root; anyone else keeps it.
  if (process.getuid() === 0)
    args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
    headless: true,
    args,
    userDataDir: fs.mkdtempSync(path.join(folder, 'profile-')),
  });
}
