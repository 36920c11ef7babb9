"""Seeds of the World Time, Time Calculator and Distance tests."""

ZONES = (
    "4,Pacific Standard Time,Pacific Daylight Time,480,2,0,3,1,0,11\n"
    "34,GMT Standard Time,GMT Daylight Time,0,5,0,3,5,0,10\n"
    "71,India Standard Time,India Daylight Time,-330,0,0,0,0,0,0\n"
    "91,AUS Eastern Standard Time,AUS Eastern Daylight Time,-600,1,0,10,1,0,4\n"
)
CITIES = (
    "Seattle, WA[USA]-12233,4761,4,1,206,SEA\n"
    "London[United Kingdom]-13,5151,34,44,20,LHR\n"
    "Greenwich[United Kingdom]0,5148,34,44,20,LCY\n"
    "Kolkata (Calcutta)[India]8836,2256,71,91,33,CCU\n"
    "Sydney, NSW[Australia]15121,-3387,91,61,2,SYD\n"
)
SEEDS = {"zones": ZONES, "cities": CITIES}
# Cities whose names begin alike, and the three that a first opening looks for.
WIDER_SEEDS = {
    "zones": ZONES + "15,Eastern Standard Time,Eastern Daylight Time,300,2,0,3,1,0,11\n"
                     "88,Tokyo Standard Time,Tokyo Daylight Time,-540,0,0,0,0,0,0\n",
    "cities": CITIES + "Birmingham, AL[USA]-8680,3352,15,1,205,BHM\n"
                       "Birmingham[United Kingdom]-190,5248,34,44,121,BHX\n"
                       "New York, NY[USA]-7401,4071,15,1,212,JFK\n"
                       "Tokyo[Japan]13969,3569,88,81,3,HND\n",
}
# In the sorted lists.
ROWS = [
    "Greenwich (United Kingdom)",
    "Kolkata [Calcutta] (India)",
    "London (United Kingdom)",
    "Seattle, WA (USA)",
    "Sydney, NSW (Australia)",
]
# Noon UTC at the December solstice: Seattle keeps standard time (-8), Sydney daylight
# time (+11), whatever date a tool works on.
DECEMBER = {"local": "2001-12-21T04:00:00", "utc": "2001-12-21T12:00:00"}
