// Where Chromium is and how the tests start it.
import { execFileSync } from 'node:child_process';

// Chromium on PATH, or the one GOBBLER_CHROMIUM names (browsers live in other places elsewhere).
export function chromiumPath() {
  if (process.env.GOBBLER_CHROMIUM) return process.env.GOBBLER_CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium is not on PATH (set GOBBLER_CHROMIUM to its path)');
  }
}

export function chromiumFlags() {
  const flags = [
    '--headless=new',
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',  // WebGL 2 without a GPU
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', '--mute-audio', '--autoplay-policy=no-user-gesture-required',
  ];
  // Chromium's sandbox refuses root; players are never root, so only then is it turned off.
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return flags;
}
