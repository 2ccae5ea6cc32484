#include "output/dsf_from_text.h"

#include "output/dsf_into_place.h"
#include "output/scoped_file_removal.h"

namespace qlr {

bool ReplaceDSFFromText(ToolRunner& runner, const std::string& dsfToolPath, const std::string& textPath,
                        const std::string& dsfPath) {
  const std::string partial = TemporarySibling(dsfPath);
  // Gone after a move into place; left over only when the move itself fails.
  const ScopedFileRemoval removePartial(partial);
  if (!ConvertTextToDSF(runner, dsfToolPath, textPath, partial)) return false;
  MoveIntoPlace(partial, dsfPath);
  return true;
}

}  // namespace qlr
