// A long flight through flt-export (reading and both documents), and the bytes of a
// simulator's datagrams through a network port device one at a time, as the port's
// decoder reads them.

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/text_format.hpp"
#include "platform/udp_device.hpp"
#include "tools/flt-export/flight_track.hpp"
#include "tools/flt-export/gpx_writer.hpp"
#include "tools/flt-export/kml_writer.hpp"

namespace {

using namespace corvan;

// Ten hours, one line a second, as the recorder writes them.
std::string tenHourFlight() {
    std::string text;
    for (int second = 0; second < 36000; ++second) {
        text += formatText("a,%d,%0.6f,%0.6f,95.0,46.2,120626,15.0,1,8,%0.1f*\n",
                           (36000 + second) % 86400, 41.67 + second * 1e-5, 70.28 - second * 1e-5,
                           1500.0 + second % 300);
    }
    return text;
}

void BM_ReadTenHourFlight(benchmark::State& state) {
    const std::string text = tenHourFlight();
    for (auto _ : state) {
        benchmark::DoNotOptimize(readFlightTrack(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadTenHourFlight)->Unit(benchmark::kMillisecond);

void BM_TenHourFlightDocuments(benchmark::State& state) {
    const TrackReading reading = readFlightTrack(tenHourFlight());
    for (auto _ : state) {
        benchmark::DoNotOptimize(gpxDocument(reading.track, "flt00001"));
        benchmark::DoNotOptimize(kmlDocument(reading.track, "flt00001"));
    }
}
BENCHMARK(BM_TenHourFlightDocuments)->Unit(benchmark::kMillisecond);

// One simulated second (RMC, GGA, GSA and three GSV) as one datagram, read a byte a time.
void BM_DatagramBytesOneAtATime(benchmark::State& state) {
    const std::string second =
        "$GPRMC,140512.00,A,4140.4534,N,07016.0548,W,97.9,46.2,120626,15.0,W,A*00\r\n"
        "$GPGGA,140512.00,4140.4534,N,07016.0548,W,1,08,0.9,304.8,M,-32.0,M,,*00\r\n"
        "$GPGSA,A,3,02,05,09,12,17,19,25,29,,,,,1.6,0.9,1.3*00\r\n"
        "$GPGSV,3,1,12,02,61,042,47,05,34,301,44,06,12,201,36,09,45,118,45*00\r\n"
        "$GPGSV,3,2,12,12,77,260,48,14,08,330,31,17,23,076,40,19,52,172,46*00\r\n"
        "$GPGSV,3,3,12,24,05,020,,25,29,232,41,29,15,152,38,31,03,095,*00\r\n";
    // A probe finds a free port; the device then takes it over.
    const int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(probe);
    UdpDevice device;
    if (device.open(formatText("udp://127.0.0.1:%d", ntohs(address.sin_port))) != 0) {
        state.SkipWithError("no datagram port");
        return;
    }
    const int source = ::socket(AF_INET, SOCK_DGRAM, 0);
    for (auto _ : state) {
        ::sendto(source, second.data(), second.size(), 0, reinterpret_cast<sockaddr*>(&address),
                 sizeof address);
        std::size_t got = 0;
        char byte = 0;
        while (got < second.size() && device.waitReadable(-1, 1000) == DeviceWait::ready) {
            got += static_cast<std::size_t>(device.readSome(&byte, 1));
        }
        benchmark::DoNotOptimize(byte);
    }
    ::close(source);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(second.size()));
}
BENCHMARK(BM_DatagramBytesOneAtATime);

}  // namespace
