// figures/references/EditFigureReferenceFormat.h - the figure-reference wording settings, edited in dialog 212.
#pragma once

class KernelApi;

/// Opens dialog 212 as the figure editor on the FF_ settings of section
/// Option, read as the figure-reference wording reads them (defaults for
/// missing keys; C and G empty, G-last-only off whatever the file holds).
/// After 更新して閉じる writes FF_A, FF_B, FF_D, FF_E, FF_F, FF_H and
/// FF_AFreq, all or none, and saves the file; FF_C, FF_G and FF_GLastOnly are
/// never written. Cancel writes nothing. A file that cannot be written is
/// reported and left as it was.
void EditFigureReferenceFormat(KernelApi& k);
