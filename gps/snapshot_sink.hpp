#pragma once

namespace corvan {

// The position snapshot page's inputs while it collects fixes.
class SnapshotSink {
  public:
    virtual ~SnapshotSink() = default;
    virtual void snapshotPosition(double latitude, double longitude) = 0;
    virtual void snapshotAltitude(double altitudeFeet, int quality) = 0;
};

}  // namespace corvan
