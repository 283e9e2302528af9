// The rows of the two contact lists: a personal contact's name and phones, a
// business contact's company, phone and first contact person.
#pragma once

// Lays out "personalcontacts" and "businesscontacts" through the toolkit's
// list row table.
void registercontactrows();
