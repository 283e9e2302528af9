// What the profiles tell the toolkit: the lock, the error log's folder and the
// clock the log's time stamps follow; the password fields shown masked and the
// preference boxes' traits; the save button's release, the lock's and the
// preference windows' presses and releases, the removable-drive offer's
// answers and the File menu's "Preferences".
#pragma once

void registerprofilehooks();
