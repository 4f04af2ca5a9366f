#pragma once
// Makes what the store has just committed durable where the platform needs a step of its own for it.
// On the desktop a commit is on the disk when SQLite returns (synchronous = FULL), and this does
// nothing. In the browser the files live in memory over IndexedDB: this asks for them to be written
// there now (several commits in a row are written together, at once after the current frame).
void StorageCommitted();
