#include "App/Tracking/TrackingLog.h"

namespace quillmark {

Q_LOGGING_CATEGORY(lcTracking, "quillmark.tracking")

} // namespace quillmark
