#pragma once
// X-Plane 9 keeps a tile's object overlay (forests, buildings and the like) in a DSF of its own;
// a scenery that replaces the tile's terrain would lose it, so the default overlay of each tile
// is copied once into the shared package "0QLRoverlays0".

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// Copies tile gen.DSFIndex's installed default overlay DSF (its DSFOverlayFiles entry) into the
// overlay package unless a copy is already there, keeping the source's modification time. A
// folder or a copy that fails is logged and the run goes on; never throws for either.
void CopyOverlayDSF(const Generation& gen, RunContext& ctx);

}  // namespace qlr
