// What a release does for a row of the organiser's lists that its press
// armed (the check columns): a contact's delete question, a to-do crossed
// off or deleted, and crossed on again by the right button; and the contact a
// row or a search result opens in its editor.
#pragma once

#include "skin/viewids.h"

// The release on a contact's delete icon asks before deleting a named one.
void releasecontactdeleteicon(bool personal);
// The release on a to-do's check column crosses it off, or deletes it when
// it was crossed off already or the profile deletes on the first click.
void releasetododeleteicon();
// The right release on a to-do's check column takes its cross off.
void uncrosspressedtodo();
// Opens the editor of contact selectedrecord of the sub-view (personal or
// business contacts) to edit it.
void opencontacteditor(view::id subview);
