// Everything the toolkit keeps, put back as it is when the program starts.
#pragma once

// The part tables (skin elements, every mywindow, text fields and items, text
// areas and captions, list boxes), the skin's values, image sizes, images and
// bitmaps, the windows' pictures, the open, previous and highlighted mywindow
// with the press flags, the prompt, the edited field and Shift, and the
// loader's words (painting suspended, the skin index, the saved reload
// states). Unlike resetskintables nothing is built or started: this is the
// state before the first load. The hooks the features registered (list
// painter, field image builder, field actions) stay.
void resetskinstate();
