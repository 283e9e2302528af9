// The definitions of the personal and business contact editors on the main
// window: their areas of fields.
#pragma once

void definecontactareas();
