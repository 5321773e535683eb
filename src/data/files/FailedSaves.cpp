#include "data/files/FailedSaves.h"

#include "data/files/File.h"
#include "framework/base/ITextSource.h"
#include "platform/engine/Stage.h"

namespace {

/// By what, then by fault.
constexpr const char* TextKeys[][2] = {{"save_failed_progress_full", "save_failed_progress_folder"},
                                       {"save_failed_wallet_full", "save_failed_wallet_folder"}};

} // namespace

bool FailedSaves::Write(What what, const QString& path, const QByteArray& bytes)
{
    std::optional<Files::WriteFault>& known = _faults.at(static_cast<size_t>(what));
    Files::WriteFault fault = Files::WriteFault::NotWritable;
    if (File::TryWriteAllBytes(path, bytes, &fault)) {
        known.reset();
        return true;
    }
    // Saves come at every move and every coin, and the player need hear of it only once.
    if (known != fault) {
        if (auto* stage = TryResolve<Stage>())
            stage->ShowToast(TextOf(what, fault), /*isLong=*/true);
    }
    known = fault;
    return false;
}

bool FailedSaves::IsFailing() const
{
    return std::ranges::any_of(_faults, [](const auto& fault) { return fault.has_value(); });
}

QString FailedSaves::Claim(const QString& savedText) const
{
    for (size_t what = 0; what < _faults.size(); ++what) {
        if (_faults[what])
            return TextOf(static_cast<What>(what), *_faults[what]);
    }
    return savedText;
}

QString FailedSaves::TextOf(What what, Files::WriteFault fault)
{
    const char* key = TextKeys[static_cast<size_t>(what)][static_cast<size_t>(fault)];
    const auto* texts = TryResolve<ITextSource>();
    return texts ? texts->GetString(key) : QString(key);
}
