// What the profiles tell the toolkit: the lock, the error log's folder and the
// clock the log's time stamps follow; and the save button's release.
#pragma once

void registerprofilehooks();
